// GoogleTest printers for the Qt values that the store's tests compare, so
// that a failure shows texts instead of bytes.
#pragma once

#include <ostream>

#include <QJsonDocument>
#include <QString>
#include <QStringList>
#include <QVariant>

inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

inline void PrintTo(const QStringList& texts, std::ostream* out) {
    *out << '[';
    for (qsizetype i = 0; i < texts.size(); ++i) *out << (i == 0 ? "\"" : ", \"") << texts[i].toStdString() << '"';
    *out << ']';
}

inline void PrintTo(const QVariant& value, std::ostream* out) {
    *out << QJsonDocument::fromVariant(QVariantList{value}).toJson(QJsonDocument::Compact).toStdString();
}

inline void PrintTo(const QVariantList& values, std::ostream* out) {
    *out << QJsonDocument::fromVariant(values).toJson(QJsonDocument::Compact).toStdString();
}
