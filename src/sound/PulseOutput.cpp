#include "sound/PulseOutput.h"

#include "sound/DynamicLibrary.h"
#include "sound/Priority.h"

#include <pulse/pulseaudio.h>

#include <algorithm>
#include <sys/time.h>
#include <vector>

namespace pairlet {

namespace {

// Loaded, not linked: start-up does not need it, and without it the program
// still plays through SDL.
#define PAIRLET_PULSE_FUNCTIONS(X)                                                                        \
    X(pa_threaded_mainloop_new) X(pa_threaded_mainloop_free) X(pa_threaded_mainloop_start)                \
    X(pa_threaded_mainloop_stop) X(pa_threaded_mainloop_lock) X(pa_threaded_mainloop_unlock)              \
    X(pa_threaded_mainloop_wait) X(pa_threaded_mainloop_signal) X(pa_threaded_mainloop_get_api)           \
    X(pa_proplist_new) X(pa_proplist_sets) X(pa_proplist_free) X(pa_context_new_with_proplist)            \
    X(pa_context_set_state_callback) X(pa_context_connect) X(pa_context_get_state)                        \
    X(pa_context_disconnect) X(pa_context_unref) X(pa_stream_new) X(pa_stream_set_state_callback)         \
    X(pa_stream_connect_playback) X(pa_stream_get_state) X(pa_stream_write) X(pa_stream_drain)            \
    X(pa_stream_disconnect) X(pa_stream_unref) X(pa_operation_unref) X(pa_usec_to_bytes)            \
    X(pa_stream_set_write_callback) X(pa_stream_get_buffer_attr) X(pa_stream_cork) X(pa_mainloop_api_once) X(pa_stream_get_sample_spec)

PAIRLET_FUNCTION_TABLE(Pulse, PAIRLET_PULSE_FUNCTIONS)

const Pulse& pulse() {
    static const Pulse loaded = [] {
        Pulse p;
        p.bindAll(DynamicLibrary("libpulse.so.0"));
        return p;
    }();
    return loaded;
}

}  // namespace

struct PulseOutput::Impl {
    // One sound on its way: owned by the mainloop thread from play() on, and
    // freed when its stream has ended.
    struct Job {
        Impl* owner = nullptr;
        pa_stream* stream = nullptr;
        std::shared_ptr<const std::vector<std::int16_t>> samples;  // shared with the caller's cache
        std::size_t written = 0;  // bytes of them handed to the server
        bool dropped = false;  // replaced or stopped before its stream was ready
        bool ending = false;   // asked to disconnect: once is enough
        bool spare = false;    // made ahead, corked, for a sound not yet asked for
    };

    pa_threaded_mainloop* loop = nullptr;
    pa_context* context = nullptr;
    Job* current = nullptr;  // under the mainloop lock
    // The next sound's stream, made while nothing is asked for, so that a
    // sound only has to be written and the stream uncorked: no round trip to
    // the server between a click and its sound.
    Job* spare = nullptr;    // under the mainloop lock
    pid_t loopThread = 0;    // under the mainloop lock; 0 until known

    bool deadlinePassed = false;  // under the mainloop lock

    static void onContextState(pa_context*, void* self) {
        pulse().pa_threaded_mainloop_signal(static_cast<Impl*>(self)->loop, 0);
    }

    static void onDeadline(pa_mainloop_api*, pa_time_event*, const struct timeval*, void* self) {
        auto* d = static_cast<Impl*>(self);
        d->deadlinePassed = true;
        pulse().pa_threaded_mainloop_signal(d->loop, 0);
    }

    // The stream goes, with what the server still holds of it; one not yet
    // ready goes when it is.
    static void end(Job* job) {
        const pa_stream_state_t state = pulse().pa_stream_get_state(job->stream);
        if (state == PA_STREAM_READY && !job->ending) {
            job->ending = true;
            pulse().pa_stream_disconnect(job->stream);
        } else if (state == PA_STREAM_CREATING) {
            job->dropped = true;
        }
    }

    // Played out: the stream goes, and with it the server's wake-ups for it.
    static void onDrained(pa_stream*, int, void* job) { end(static_cast<Job*>(job)); }

    // Hands the server up to `room` bytes more; once it has them all, the
    // stream is to end when they have played.
    static void feed(Job* job, std::size_t room) {
        const std::size_t total = job->samples ? job->samples->size() * sizeof(std::int16_t) : 0;
        if (job->ending || job->written >= total) return;
        const std::size_t bytes = std::min(room, total - job->written);
        const auto* from = reinterpret_cast<const char*>(job->samples->data()) + job->written;
        if (bytes && pulse().pa_stream_write(job->stream, from, bytes, nullptr, 0, PA_SEEK_RELATIVE) == 0)
            job->written += bytes;
        if (job->written < total) return;
        job->samples.reset();
        if (pa_operation* op = pulse().pa_stream_drain(job->stream, &onDrained, job)) pulse().pa_operation_unref(op);
    }

    // Only a sound longer than half the server's buffer needs this.
    static void onWritable(pa_stream*, std::size_t bytes, void* job) { feed(static_cast<Job*>(job), bytes); }

    static void onStreamState(pa_stream* stream, void* arg) {
        auto* job = static_cast<Job*>(arg);
        switch (pulse().pa_stream_get_state(stream)) {
        case PA_STREAM_READY:
            if (job->spare) return;
            if (job->dropped) {
                end(job);
                return;
            }
            // All of it at once, up to half of what the server will hold (some
            // 47 s on PulseAudio): with the whole sound, a stall of the
            // server's main thread cannot run it dry.
            feed(job, pulse().pa_stream_get_buffer_attr(stream)->maxlength / 2);
            return;
        case PA_STREAM_FAILED:
        case PA_STREAM_TERMINATED:
            if (job->owner->current == job) job->owner->current = nullptr;
            if (job->owner->spare == job) job->owner->spare = nullptr;
            pulse().pa_stream_set_state_callback(stream, nullptr, nullptr);
            pulse().pa_stream_set_write_callback(stream, nullptr, nullptr);
            pulse().pa_stream_unref(stream);
            delete job;
            return;
        default:
            return;
        }
    }

    // A new context, its state heard; null without one.
    pa_context* newContext() {
        pa_proplist* props = pulse().pa_proplist_new();
        pulse().pa_proplist_sets(props, PA_PROP_APPLICATION_NAME, "Pairlet");
        pulse().pa_proplist_sets(props, PA_PROP_APPLICATION_ICON_NAME, "pairlet");
        pulse().pa_proplist_sets(props, PA_PROP_MEDIA_ROLE, "game");
        context = pulse().pa_context_new_with_proplist(pulse().pa_threaded_mainloop_get_api(loop), "Pairlet", props);
        pulse().pa_proplist_free(props);
        if (context) pulse().pa_context_set_state_callback(context, &onContextState, this);
        return context;
    }

    // A stream for one sound at this rate, its job heard; null if the server
    // refused it. Corked streams wait for play() to hand them a sound.
    Job* newStream(int rate, bool corked) {
        const pa_sample_spec format{PA_SAMPLE_S16NE, static_cast<std::uint32_t>(rate), 1};
        pa_stream* stream = pulse().pa_stream_new(context, "Game sound", &format, nullptr);
        if (!stream) return nullptr;
        auto* job = new Job;
        job->owner = this;
        job->stream = stream;
        job->spare = corked;
        pa_buffer_attr attr{};
        attr.maxlength = std::uint32_t(-1);
        attr.tlength = static_cast<std::uint32_t>(pulse().pa_usec_to_bytes(kLatencyMs * 1000, &format));
        attr.prebuf = std::uint32_t(-1);
        attr.minreq = std::uint32_t(-1);
        attr.fragsize = std::uint32_t(-1);
        pulse().pa_stream_set_state_callback(stream, &onStreamState, job);
        pulse().pa_stream_set_write_callback(stream, &onWritable, job);
        const auto flags = pa_stream_flags_t(PA_STREAM_ADJUST_LATENCY | (corked ? PA_STREAM_START_CORKED : 0));
        if (pulse().pa_stream_connect_playback(stream, nullptr, &attr, flags, nullptr, nullptr) < 0) {
            // Never connected: no state change will free it.
            pulse().pa_stream_set_state_callback(stream, nullptr, nullptr);
            pulse().pa_stream_set_write_callback(stream, nullptr, nullptr);
            pulse().pa_stream_unref(stream);
            delete job;
            return nullptr;
        }
        return job;
    }

    bool contextReady() const { return context && pulse().pa_context_get_state(context) == PA_CONTEXT_READY; }

    // A spare for the next sound, unless there is one.
    void makeSpare(int rate) {
        if (!spare && contextReady()) spare = newStream(rate, true);
    }

    // The spare, if the server has it ready at this rate; it is taken.
    Job* takeSpare(int rate) {
        Job* job = spare;
        if (!job || pulse().pa_stream_get_state(job->stream) != PA_STREAM_READY) return nullptr;
        const pa_sample_spec* made = pulse().pa_stream_get_sample_spec(job->stream);
        if (!made || made->rate != static_cast<std::uint32_t>(rate)) return nullptr;
        spare = nullptr;
        job->spare = false;
        return job;
    }

    // The mainloop thread carries every sound to the server: it gets what
    // the program's own sound threads get.
    static void noteLoopThread(pa_mainloop_api*, void* self) {
        auto* d = static_cast<Impl*>(self);
        d->loopThread = currentThread();
        pulse().pa_threaded_mainloop_signal(d->loop, 0);
    }

    void closeContext() {
        if (!context) return;
        pulse().pa_context_set_state_callback(context, nullptr, nullptr);
        // Ends every stream, which frees its job.
        pulse().pa_context_disconnect(context);
        pulse().pa_context_unref(context);
        context = nullptr;
        current = nullptr;
        spare = nullptr;
    }
};

PulseOutput::PulseOutput() : d_(std::make_unique<Impl>()) {}

PulseOutput::~PulseOutput() {
    if (!d_->loop) return;
    pulse().pa_threaded_mainloop_lock(d_->loop);
    d_->closeContext();
    pulse().pa_threaded_mainloop_unlock(d_->loop);
    pulse().pa_threaded_mainloop_stop(d_->loop);
    pulse().pa_threaded_mainloop_free(d_->loop);
}

PulseOutput::Reached PulseOutput::connect(std::chrono::milliseconds wait, bool mayStartServer) {
    if (!pulse().ok) return Reached::None;
    if (!d_->loop) {
        if (!(d_->loop = pulse().pa_threaded_mainloop_new())) return Reached::None;
        if (pulse().pa_threaded_mainloop_start(d_->loop) < 0) {
            pulse().pa_threaded_mainloop_free(d_->loop);
            d_->loop = nullptr;
            return Reached::None;
        }
    }
    pulse().pa_threaded_mainloop_lock(d_->loop);
    d_->closeContext();
    pa_mainloop_api* api = pulse().pa_threaded_mainloop_get_api(d_->loop);
    Reached reached = Reached::None;
    if (d_->newContext()) {
        // A server that takes the connection and never answers (stopped, or
        // hung) would otherwise hold the sound for libpulse's own 90 s or so.
        timeval at{};
        gettimeofday(&at, nullptr);
        const long long usec = at.tv_usec + std::chrono::microseconds(wait).count();
        at.tv_sec += time_t(usec / 1000000);
        at.tv_usec = suseconds_t(usec % 1000000);
        d_->deadlinePassed = false;
        pa_time_event* deadline = api->time_new(api, &at, &Impl::onDeadline, d_.get());
        const pa_context_flags_t flags = mayStartServer ? PA_CONTEXT_NOFLAGS : PA_CONTEXT_NOAUTOSPAWN;
        if (pulse().pa_context_connect(d_->context, nullptr, flags, nullptr) >= 0) {
            for (;;) {
                const pa_context_state_t state = pulse().pa_context_get_state(d_->context);
                if (state == PA_CONTEXT_READY) {
                    reached = Reached::Ready;
                    break;
                }
                if (!PA_CONTEXT_IS_GOOD(state)) break;
                if (d_->deadlinePassed) {
                    reached = Reached::Unanswered;
                    break;
                }
                pulse().pa_threaded_mainloop_wait(d_->loop);
            }
        }
        if (deadline) api->time_free(deadline);
        if (reached != Reached::Ready) d_->closeContext();
    }
    pulse().pa_threaded_mainloop_unlock(d_->loop);
    return reached;
}

void PulseOutput::reconnect() {
    if (!d_->loop) return;
    pulse().pa_threaded_mainloop_lock(d_->loop);
    if (!d_->context || !PA_CONTEXT_IS_GOOD(pulse().pa_context_get_state(d_->context))) {
        d_->closeContext();
        if (d_->newContext() && pulse().pa_context_connect(d_->context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
            d_->closeContext();
    }
    pulse().pa_threaded_mainloop_unlock(d_->loop);
}

bool PulseOutput::connected() const {
    if (!d_->loop) return false;
    pulse().pa_threaded_mainloop_lock(d_->loop);
    const bool ok = d_->context && pulse().pa_context_get_state(d_->context) == PA_CONTEXT_READY;
    pulse().pa_threaded_mainloop_unlock(d_->loop);
    return ok;
}

bool PulseOutput::play(std::shared_ptr<const std::vector<std::int16_t>> samples, int rate) {
    if (!d_->loop) return false;
    pulse().pa_threaded_mainloop_lock(d_->loop);
    bool ok = false;
    if (d_->contextReady()) {
        if (d_->current) Impl::end(d_->current);
        d_->current = nullptr;
        if (Impl::Job* job = d_->takeSpare(rate)) {
            job->samples = std::move(samples);
            // Running before its sound arrives: it waits for the first
            // buffer's worth (or the drain) before it plays.
            if (pa_operation* op = pulse().pa_stream_cork(job->stream, 0, nullptr, nullptr)) pulse().pa_operation_unref(op);
            Impl::feed(job, pulse().pa_stream_get_buffer_attr(job->stream)->maxlength / 2);
            d_->current = job;
        } else if ((job = d_->newStream(rate, false))) {
            // Written once the server has it ready.
            job->samples = std::move(samples);
            d_->current = job;
        }
        ok = d_->current != nullptr;
        d_->makeSpare(rate);
    }
    pulse().pa_threaded_mainloop_unlock(d_->loop);
    return ok;
}

void PulseOutput::prepare(int rate) {
    if (!d_->loop) return;
    pulse().pa_threaded_mainloop_lock(d_->loop);
    d_->makeSpare(rate);
    pulse().pa_threaded_mainloop_unlock(d_->loop);
}

Raised PulseOutput::raiseCarrier() {
    if (!d_->loop) return Raised::No;
    pulse().pa_threaded_mainloop_lock(d_->loop);
    if (!d_->loopThread) {
        pulse().pa_mainloop_api_once(pulse().pa_threaded_mainloop_get_api(d_->loop), &Impl::noteLoopThread, d_.get());
        while (!d_->loopThread) pulse().pa_threaded_mainloop_wait(d_->loop);
    }
    const pid_t thread = d_->loopThread;
    pulse().pa_threaded_mainloop_unlock(d_->loop);
    return raiseThread(thread);
}

void PulseOutput::stop() {
    if (!d_->loop) return;
    pulse().pa_threaded_mainloop_lock(d_->loop);
    if (d_->current) Impl::end(d_->current);
    d_->current = nullptr;
    pulse().pa_threaded_mainloop_unlock(d_->loop);
}

}  // namespace pairlet
