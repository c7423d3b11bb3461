#include "engine/export/SettingsText.h"

#include <QStringList>

#include <algorithm>
#include <iterator>

namespace pelmora::engine::exports {

namespace {

// The escapes of single characters, both ways.
constexpr struct {
    char16_t character;
    char escape;
} CharacterEscapes[] = {{u'\a', 'a'}, {u'\b', 'b'}, {u'\f', 'f'}, {u'\n', 'n'},
                        {u'\r', 'r'}, {u'\t', 't'}, {u'\v', 'v'}};

// The value of an ASCII hexadecimal digit; -1 for any other character.
int HexDigitValue(QChar c)
{
    if (c >= u'0' && c <= u'9') return c.unicode() - u'0';
    if (c >= u'a' && c <= u'f') return c.unicode() - u'a' + 10;
    if (c >= u'A' && c <= u'F') return c.unicode() - u'A' + 10;
    return -1;
}

QString HexEscape(QChar c) { return QStringLiteral("\\x") + QString::number(c.unicode(), 16); }

QString EscapedValue(const QString& value)
{
    QString text = value.startsWith(u'@') ? QStringLiteral("@") : QString();
    bool quoted = false;
    // After a number escape a hexadecimal digit is escaped too, so that it
    // is not read as part of the number.
    bool afterNumber = false;
    for (const QChar c : value) {
        if (c == u';' || c == u',' || c == u'=') quoted = true;
        if (afterNumber && HexDigitValue(c) >= 0) {
            text += HexEscape(c);
            continue;
        }
        afterNumber = false;
        const auto escape = std::find_if(std::begin(CharacterEscapes), std::end(CharacterEscapes),
                                         [&](const auto& e) { return c == QChar(e.character); });
        if (escape != std::end(CharacterEscapes)) {
            text += QLatin1Char('\\');
            text += QLatin1Char(escape->escape);
        } else if (c == u'"' || c == u'\\') {
            text += QLatin1Char('\\');
            text += c;
        } else if (c.unicode() < 0x20) {
            text += c.unicode() == 0 ? QStringLiteral("\\0") : HexEscape(c);
            afterNumber = true;
        } else {
            text += c;
        }
    }
    if (quoted || text.startsWith(u' ') || text.endsWith(u' ')) return QLatin1Char('"') + text + QLatin1Char('"');
    return text;
}

// The character of the hexadecimal or octal number that begins at i; i
// moves past it.
QChar NumberEscape(const QString& raw, qsizetype& i, int base)
{
    char16_t code = 0;
    for (int digit; i < raw.size() && (digit = HexDigitValue(raw[i])) >= 0 && digit < base; ++i)
        code = char16_t(code * base + digit);
    return QChar(code);
}

// A value as written, without the blanks around it: quoted pieces and escapes read.
QString UnescapedValue(const QString& raw)
{
    QString value;
    for (qsizetype i = 0; i < raw.size();) {
        const QChar c = raw[i++];
        if (c == u'"') continue; // begins or ends a quoted piece
        if (c != u'\\' || i == raw.size()) {
            value += c;
            continue;
        }
        const QChar e = raw[i++];
        const auto escape = std::find_if(std::begin(CharacterEscapes), std::end(CharacterEscapes),
                                         [&](const auto& x) { return e == QLatin1Char(x.escape); });
        if (escape != std::end(CharacterEscapes)) {
            value += QChar(escape->character);
        } else if (e == u'x') {
            value += NumberEscape(raw, i, 16);
        } else if (e >= u'0' && e <= u'7') {
            value += NumberEscape(raw, --i, 8);
        } else {
            value += e; // \" \\ \' \?
        }
    }
    return value.startsWith(QStringLiteral("@@")) ? value.mid(1) : value;
}

} // namespace

SettingsText SettingsText::Parse(const QByteArray& text)
{
    SettingsText settings;
    QString group;
    for (const QString& rawLine : QString::fromUtf8(text).split(u'\n')) {
        const QString line = rawLine.trimmed();
        if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#')) continue;
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            group = line.mid(1, line.size() - 2);
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        if (equals <= 0) continue;
        settings.SetValue(group, line.left(equals).trimmed(), UnescapedValue(line.mid(equals + 1).trimmed()));
    }
    return settings;
}

QByteArray SettingsText::Text() const
{
    QString text;
    for (const auto& [group, keys] : groups_) {
        if (!text.isEmpty()) text += QLatin1Char('\n');
        text += QLatin1Char('[') + group + QStringLiteral("]\n");
        for (const auto& [key, value] : keys) text += key + QLatin1Char('=') + EscapedValue(value) + QLatin1Char('\n');
    }
    return text.toUtf8();
}

QString SettingsText::Value(const QString& group, const QString& key, const QString& fallback) const
{
    const auto g = groups_.find(group);
    if (g == groups_.end()) return fallback;
    const auto k = g->second.find(key);
    return k == g->second.end() ? fallback : k->second;
}

void SettingsText::SetValue(const QString& group, const QString& key, const QString& value)
{
    groups_[group][key] = value;
}

void SettingsText::Remove(const QString& group, const QString& key)
{
    const auto g = groups_.find(group);
    if (g == groups_.end()) return;
    g->second.erase(key);
    if (g->second.empty()) groups_.erase(g);
}

} // namespace pelmora::engine::exports
