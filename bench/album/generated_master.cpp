/*
 * Builds album master JSON in memory for the benchmarks. generatedMaster assembles compact JSON
 * with six categories, and one item and one card per index, from cycling name tables. filledMaster
 * instead writes raw text, repeating one entry inside a single member up to a byte size and
 * leaving the other two members empty.
 */
#include "generated_master.hpp"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

namespace tarven::qt::album::bench {
namespace {

const char16_t* const katakana[] = {u"ポーション", u"ツルハシ", u"ブロック", u"インゴット",
                                    u"クリスタル", u"ランタン", u"ハーブ",   u"エメラルド"};
// The tables hold seven kanji, eight katakana and five full-width words, so i % 7, i % 8 and i % 5
// cycle independently and the combined pattern repeats every 280 cards.
const char16_t* const kanji[] = {u"鉄", u"金", u"石", u"木", u"水晶", u"銅", u"黒曜石"};
const char16_t* const fullWidth[] = {u"ＩＲＯＮ", u"ＧＯＬＤ", u"ＳＴＯＮＥ", u"ＯＡＫ",
                                     u"ＣＯＰＰＥＲ"};
const char* const english[] = {"potion", "pickaxe", "block", "ingot", "crystal", "lantern",
                               "herb", "emerald"};

}  // namespace

QByteArray generatedMaster(int cards) {
    QJsonArray cats{QJsonArray{"Merrin"}, QJsonArray{"ZENTH"}, QJsonArray{"Plumet"},
                    QJsonArray{"Fennick"}, QJsonArray{"Tools"}, QJsonArray{"Misc"}};
    QJsonObject items;
    QJsonArray cardList;
    for (int i = 0; i < cards; ++i) {
        const QString id = QStringLiteral("item_%1").arg(i);
        const QString number = QString::number(i);
        QString wideNumber;
        for (const QChar digit : number) {
            // Each ASCII digit is shifted to the full-width range U+FF10 to U+FF19, so 12 becomes
            // "１２".
            wideNumber += QChar(static_cast<char16_t>(digit.unicode() - u'0' + 0xFF10));
        }
        // For example, i = 12 picks 銅, クリスタル and ＳＴＯＮＥ, giving 銅のクリスタルＳＴＯＮＥ１２.
        const QString jaName = QString::fromUtf16(kanji[i % 7]) + u'の' +
                               QString::fromUtf16(katakana[i % 8]) +
                               QString::fromUtf16(fullWidth[i % 5]) + wideNumber;
        const QString enName = QStringLiteral("%1 %2").arg(QLatin1String(english[i % 8])).arg(i);
        items.insert(id, QJsonArray{jaName, enName, id});
        const QString search = QStringLiteral("レシピ ") + enName;
        // i % 6 picks one of the six categories built above.
        cardList.append(QJsonArray{i % 6, id, QJsonArray{id, "", "#tag"}, 1, "", search});
    }
    return QJsonDocument(QJsonObject{{"cats", cats}, {"items", items}, {"cards", cardList}})
        .toJson(QJsonDocument::Compact);
}

QByteArray filledMaster(const char* member, const QByteArray& entry, qsizetype bytes) {
    const bool items = qstrcmp(member, "items") == 0;
    QByteArray filled;
    filled.reserve(bytes + 64);
    // The 48-byte margin leaves room for the last comma and key and for the fixed wrapper text
    // added around the filler.
    for (qsizetype n = 0; filled.size() + entry.size() + 48 < bytes; ++n) {
        if (n > 0) filled += ',';
        // "items" is an object, so each repeated entry needs its own key: i0, i1, and so on.
        if (items) filled += "\"i" + QByteArray::number(n) + "\":";
        filled += entry;
    }
    // The named member receives the filler; a name other than these three leaves all members
    // empty.
    const QByteArray cats = qstrcmp(member, "cats") == 0 ? filled : QByteArray();
    const QByteArray cards = qstrcmp(member, "cards") == 0 ? filled : QByteArray();
    return "{\"cats\":[" + cats + "],\"items\":{" + (items ? filled : QByteArray()) + "},\"cards\":[" + cards + "]}";
}

}  // namespace tarven::qt::album::bench
