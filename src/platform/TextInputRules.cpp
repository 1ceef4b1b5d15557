#include "platform/TextInputRules.h"

#include "platform/Cp932.h"

namespace platform {
namespace {

// Bytes one character takes in the field, or -1 when the field refuses it.
int costOf(const QString& ch, TextInputRules::Field field) {
    using Field = TextInputRules::Field;
    const char16_t first = ch.front().unicode();
    if (first == u'\n') return field == Field::MultiLine ? 2 : -1;
    if (first < 0x20 || first == 0x7F) return -1;
    std::optional<std::string> bytes = Cp932::fromQString(ch);
    return bytes ? static_cast<int>(bytes->size()) : -1;
}

// One character: a surrogate pair stays whole.
qsizetype lengthAt(const QString& text, qsizetype i) {
    return text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2 : 1;
}

}  // namespace

QString TextInputRules::admit(const QString& typed, int budget, Field field) {
    // A character dropped or a paste cut short would leave another path or password that still
    // looks like the one given.
    if (field == Field::Whole) return budget < 0 || byteLength(typed, field) <= budget ? typed : QString();
    QString admitted;
    int used = 0;
    for (qsizetype i = 0; i < typed.size();) {
        const qsizetype n = lengthAt(typed, i);
        const QString ch = typed.mid(i, n);
        i += n;
        const int cost = costOf(ch, field);
        if (cost < 0) continue;
        if (budget >= 0 && used + cost > budget) break;
        used += cost;
        admitted += ch;
    }
    return admitted;
}

int TextInputRules::byteLength(const QString& text, Field field) {
    const int breaks = field == Field::MultiLine ? static_cast<int>(text.count(u'\n')) : 0;
    if (std::optional<std::string> bytes = Cp932::fromQString(text))
        return static_cast<int>(bytes->size()) + breaks;
    // Text the program set may hold characters CP932 lacks (decoded U+FFFD): count them as two bytes.
    int total = 0;
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype n = lengthAt(text, i);
        std::optional<std::string> bytes = Cp932::fromQString(text.mid(i, n));
        total += bytes ? static_cast<int>(bytes->size()) : 2;
        i += n;
    }
    return total + breaks;
}

}  // namespace platform
