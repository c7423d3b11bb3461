#pragma once

#include <QByteArray>
#include <QString>

#include <map>

namespace pelmora::engine::exports {

// The text of a settings file in the INI form QSettings gives it, so that a
// file either of them wrote reads alike: "[Group]" lines, each followed by
// its "Key=value" lines, groups and keys in sorted order, a blank line
// between groups, UTF-8. A value with a comma, semicolon or equals sign, or
// with a blank at either end, stands in double quotation marks; a backslash,
// a quotation mark and control characters are escaped ("\\", "\"", "\n",
// "\x1"), and a value that begins with "@" takes one more.
class SettingsText {
public:
    // Reads a text as QSettings or Text() wrote it; lines it cannot read add
    // nothing.
    static SettingsText Parse(const QByteArray& text);
    QByteArray Text() const;

    // The value of the key, or fallback when it is not there.
    QString Value(const QString& group, const QString& key, const QString& fallback = {}) const;
    void SetValue(const QString& group, const QString& key, const QString& value);
    void Remove(const QString& group, const QString& key);

private:
    std::map<QString, std::map<QString, QString>> groups_;
};

} // namespace pelmora::engine::exports
