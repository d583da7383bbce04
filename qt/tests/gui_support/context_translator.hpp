// A translator that answers for one context only, with the source text in
// brackets, installed for its own lifetime. Shows which context a text is
// looked up in and that the text follows the installed translator.
#pragma once

#include <QByteArray>
#include <QString>
#include <QTranslator>

namespace tarven::qt::test {

class ContextTranslator : public QTranslator {
public:
    explicit ContextTranslator(QByteArray context);
    ~ContextTranslator() override;

    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int n) const override;

    // What this translator makes of `sourceText`.
    static QString translated(const QString& sourceText);

private:
    QByteArray context_;
};

}  // namespace tarven::qt::test
