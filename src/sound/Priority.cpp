#include "sound/Priority.h"

#include "sound/DynamicLibrary.h"

#if PAIRLET_WITH_DBUS
#include <dbus/dbus.h>
#endif

#include <sched.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <mutex>

namespace pairlet {

namespace {

// Below the sound server's own threads (PulseAudio asks for 5, PipeWire
// more), above everything that is not real time.
constexpr int kRealtimePriority = 3;
// What PulseAudio gives its own threads when real time is refused.
constexpr int kNice = -11;

#if PAIRLET_WITH_DBUS
#define PAIRLET_DBUS_FUNCTIONS(X)                                                                        \
    X(dbus_error_init) X(dbus_error_free) X(dbus_bus_get_private) X(dbus_connection_set_exit_on_disconnect) \
    X(dbus_connection_close) X(dbus_connection_unref) X(dbus_message_new_method_call)                     \
    X(dbus_message_append_args) X(dbus_connection_send_with_reply_and_block) X(dbus_message_unref)       \
    X(dbus_message_iter_init) X(dbus_message_iter_get_arg_type) X(dbus_message_iter_recurse)             \
    X(dbus_message_iter_get_basic)

PAIRLET_FUNCTION_TABLE(DBus, PAIRLET_DBUS_FUNCTIONS)

const DBus& dbus() {
    static const DBus loaded = [] {
        DBus d;
        d.bindAll(DynamicLibrary("libdbus-1.so.3"));
        return d;
    }();
    return loaded;
}

constexpr const char* kService = "org.freedesktop.RealtimeKit1";
constexpr const char* kPath = "/org/freedesktop/RealtimeKit1";

// A private connection to the system bus for the few calls below; closed
// after, so nothing of it stays to wake the program.
class RealtimeKit {
public:
    RealtimeKit() {
        if (!dbus().ok) return;
        DBusError error;
        dbus().dbus_error_init(&error);
        bus_ = dbus().dbus_bus_get_private(DBUS_BUS_SYSTEM, &error);
        dbus().dbus_error_free(&error);
        if (bus_) dbus().dbus_connection_set_exit_on_disconnect(bus_, false);
    }
    ~RealtimeKit() {
        if (!bus_) return;
        dbus().dbus_connection_close(bus_);
        dbus().dbus_connection_unref(bus_);
    }
    RealtimeKit(const RealtimeKit&) = delete;
    RealtimeKit& operator=(const RealtimeKit&) = delete;

    bool there() const { return bus_ != nullptr; }

    // One of the service's numeric properties; fallback when it cannot be read.
    long long property(const char* name, long long fallback) {
        const char* interface = kService;
        DBusMessage* reply =
            call("org.freedesktop.DBus.Properties", "Get", DBUS_TYPE_STRING, &interface, DBUS_TYPE_STRING, &name, DBUS_TYPE_INVALID);
        if (!reply) return fallback;
        long long value = fallback;
        DBusMessageIter top, variant;
        if (dbus().dbus_message_iter_init(reply, &top) && dbus().dbus_message_iter_get_arg_type(&top) == DBUS_TYPE_VARIANT) {
            dbus().dbus_message_iter_recurse(&top, &variant);
            switch (dbus().dbus_message_iter_get_arg_type(&variant)) {
            case DBUS_TYPE_INT32: {
                std::int32_t v = 0;
                dbus().dbus_message_iter_get_basic(&variant, &v);
                value = v;
                break;
            }
            case DBUS_TYPE_INT64: {
                std::int64_t v = 0;
                dbus().dbus_message_iter_get_basic(&variant, &v);
                value = v;
                break;
            }
            default:
                break;
            }
        }
        dbus().dbus_message_unref(reply);
        return value;
    }

    bool makeRealtime(pid_t thread, int priority) {
        dbus_uint64_t tid = static_cast<dbus_uint64_t>(thread);
        dbus_uint32_t prio = static_cast<dbus_uint32_t>(priority);
        return succeeded(call(kService, "MakeThreadRealtime", DBUS_TYPE_UINT64, &tid, DBUS_TYPE_UINT32, &prio, DBUS_TYPE_INVALID));
    }

    bool makeHighPriority(pid_t thread, int nice) {
        dbus_uint64_t tid = static_cast<dbus_uint64_t>(thread);
        dbus_int32_t level = nice;
        return succeeded(call(kService, "MakeThreadHighPriority", DBUS_TYPE_UINT64, &tid, DBUS_TYPE_INT32, &level, DBUS_TYPE_INVALID));
    }

private:
    // The reply, or null on an error (refused, or no such service).
    template <typename... Args>
    DBusMessage* call(const char* interface, const char* method, Args... args) {
        if (!bus_) return nullptr;
        DBusMessage* message = dbus().dbus_message_new_method_call(kService, kPath, interface, method);
        if (!message) return nullptr;
        DBusMessage* reply = nullptr;
        if (dbus().dbus_message_append_args(message, args...)) {
            DBusError error;
            dbus().dbus_error_init(&error);
            // The service answers at once or not at all: a second is plenty.
            reply = dbus().dbus_connection_send_with_reply_and_block(bus_, message, 1000, &error);
            dbus().dbus_error_free(&error);
        }
        dbus().dbus_message_unref(message);
        return reply;
    }
    bool succeeded(DBusMessage* reply) {
        if (!reply) return false;
        dbus().dbus_message_unref(reply);
        return true;
    }

    DBusConnection* bus_ = nullptr;
};
#else
// Built without libdbus's headers: there is no RealtimeKit to ask.
class RealtimeKit {
public:
    bool there() const { return false; }
    long long property(const char*, long long fallback) { return fallback; }
    bool makeRealtime(pid_t, int) { return false; }
    bool makeHighPriority(pid_t, int) { return false; }
};
#endif

bool setRealtime(pid_t thread, int priority) {
    sched_param param{};
    param.sched_priority = priority;
    return sched_setscheduler(thread, SCHED_RR | SCHED_RESET_ON_FORK, &param) == 0;
}

// RealtimeKit grants real time only to a process whose raised threads may
// not run longer than its limit without sleeping.
bool limitRealtimeRun(long long maxUsec) {
    rlimit limit{};
    if (getrlimit(RLIMIT_RTTIME, &limit) != 0) return false;
    const rlim_t most = static_cast<rlim_t>(maxUsec);
    if (limit.rlim_max != RLIM_INFINITY && limit.rlim_max <= most && limit.rlim_cur <= limit.rlim_max) return true;
    limit.rlim_cur = limit.rlim_max = limit.rlim_max == RLIM_INFINITY ? most : std::min(limit.rlim_max, most);
    return setrlimit(RLIMIT_RTTIME, &limit) == 0;
}

// One thread at a time asks; the connection is made anew each time (a few
// times in the program's life) and closed after.
std::mutex busMutex;

}  // namespace

pid_t currentThread() { return static_cast<pid_t>(syscall(SYS_gettid)); }

Raised raiseThread(pid_t thread) {
    if (setRealtime(thread, kRealtimePriority)) return Raised::Realtime;
    std::lock_guard<std::mutex> lock(busMutex);
    RealtimeKit kit;
    if (kit.there()) {
        const long long maxPriority = kit.property("MaxRealtimePriority", 0);
        const long long maxRun = kit.property("RTTimeUSecMax", 0);
        const int priority = static_cast<int>(std::min<long long>(kRealtimePriority, maxPriority));
        if (priority > 0 && maxRun > 0 && limitRealtimeRun(maxRun) && kit.makeRealtime(thread, priority))
            return Raised::Realtime;
    }
    if (setpriority(PRIO_PROCESS, static_cast<id_t>(thread), kNice) == 0) return Raised::Nice;
    if (kit.there()) {
        const int nice = static_cast<int>(std::max<long long>(kNice, kit.property("MinNiceLevel", 0)));
        if (nice < 0 && kit.makeHighPriority(thread, nice)) return Raised::Nice;
    }
    return Raised::No;
}

const char* describe(Raised raised) {
    switch (raised) {
    case Raised::Realtime: return "real time";
    case Raised::Nice: return "raised nice level";
    case Raised::No: return "normal";
    }
    return "normal";
}

}  // namespace pairlet
