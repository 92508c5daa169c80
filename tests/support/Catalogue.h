#pragma once
// The program's translations as the tests see them: which languages ship
// (the catalogues in the build's translations folder, found at run time)
// and the source .ts files read as English sources and their translations.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

#include <memory>
#include <vector>

namespace pairlet::test {

// Beside the program: <data dir>/translations.
inline QString TranslationsDir() {
    return qEnvironmentVariable("PAIRLET_DATA_DIR") + QStringLiteral("/translations");
}

// "de", "pt_BR", ... from pairlet_<lang>.qm in the folder; "en" first when asked.
inline std::vector<QString> ShippedLanguages(bool withEnglish, const QString& dir = TranslationsDir()) {
    std::vector<QString> langs;
    if (withEnglish) langs.push_back(QStringLiteral("en"));
    const QStringList files =
        QDir(dir).entryList({QStringLiteral("pairlet_*.qm")}, QDir::Files, QDir::Name);
    for (const QString& f : files) langs.push_back(f.mid(8, f.size() - 8 - 3));
    return langs;
}

// One message of a .ts file.
struct TsMessage {
    QString context;
    QString source;
    QString translation;               // singular, or the first plural form
    QStringList forms;                 // every plural form (numerus)
    QString type;                      // "", "unfinished", "vanished", "obsolete"
    bool numerus = false;
};

// An element's text, with the characters .ts files write as
// <byte value="xd"/> (controls XML cannot carry) put back.
inline QString ReadTsText(QXmlStreamReader& xml) {
    QString text;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isCharacters()) {
            text += xml.text();
        } else if (xml.isStartElement() && xml.name() == QLatin1String("byte")) {
            const QString v = xml.attributes().value(QLatin1String("value")).toString();
            const uint code = v.startsWith(u'x') ? v.mid(1).toUInt(nullptr, 16) : v.toUInt();
            text += QChar(char16_t(code));
            xml.skipCurrentElement();
        } else if (xml.isStartElement()) {
            xml.skipCurrentElement();
        } else if (xml.isEndElement()) {
            break;
        }
    }
    return text;
}

// The messages of a .ts file; error set when it is not one.
inline std::vector<TsMessage> ReadTs(const QString& path, QString* error = nullptr) {
    std::vector<TsMessage> out;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        if (error) *error = path + QStringLiteral(": cannot be read");
        return out;
    }
    QXmlStreamReader xml(&f);
    QString context;
    TsMessage m;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto n = xml.name();
            if (n == QLatin1String("name")) {
                context = ReadTsText(xml);
            } else if (n == QLatin1String("message")) {
                m = TsMessage{context, {}, {}, {}, {}, xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes")};
            } else if (n == QLatin1String("source")) {
                m.source = ReadTsText(xml);
            } else if (n == QLatin1String("translation")) {
                m.type = xml.attributes().value(QLatin1String("type")).toString();
                if (!m.numerus) m.translation = ReadTsText(xml);
            } else if (n == QLatin1String("numerusform")) {
                m.forms << ReadTsText(xml);
                if (m.forms.size() == 1) m.translation = m.forms.front();
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            out.push_back(m);
        }
    }
    if (xml.hasError() && error) *error = QStringLiteral("%1: %2").arg(path, xml.errorString());
    return out;
}

}  // namespace pairlet::test
