#include "engine/export/MailMessage.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QUrl>

namespace pelmora::engine::exports {

namespace {

constexpr qsizetype Base64LineLength = 76;

bool IsAscii(const QString& text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0x20 && c.unicode() < 0x7f; });
}

// A header value on one line: line breaks in it would start headers of
// their own.
QString OneLine(const QString& text)
{
    return QString(text).replace(QRegularExpression(QStringLiteral("[\\r\\n]+")), QStringLiteral(" "));
}

// An RFC 2047 encoded word for text that is not plain ASCII, in pieces
// short enough for a header line.
QByteArray HeaderText(const QString& text)
{
    const QString line = OneLine(text);
    if (IsAscii(line)) return line.toLatin1();
    QByteArray encoded;
    QString piece;
    auto flush = [&] {
        if (piece.isEmpty()) return;
        if (!encoded.isEmpty()) encoded += "\r\n ";
        encoded += "=?UTF-8?B?" + piece.toUtf8().toBase64() + "?=";
        piece.clear();
    };
    for (const QChar c : line) {
        if (piece.toUtf8().size() >= 39) flush();
        piece += c;
    }
    flush();
    return encoded;
}

QByteArray Base64Lines(const QByteArray& data)
{
    const QByteArray all = data.toBase64();
    QByteArray lines;
    for (qsizetype i = 0; i < all.size(); i += Base64LineLength) lines += all.mid(i, Base64LineLength) + "\r\n";
    return lines;
}

// The file name parameter: quoted when plain ASCII, else RFC 2231.
QByteArray FileNameParameter(const char* name, const QString& fileName)
{
    const QString plain = OneLine(fileName);
    if (IsAscii(plain))
        return QByteArray(name) + "=\"" + plain.toLatin1().replace("\\", "\\\\").replace("\"", "\\\"") + "\"";
    return QByteArray(name) + "*=UTF-8''" + QUrl::toPercentEncoding(plain);
}

QByteArray Boundary()
{
    return "pelmora-" + QByteArray::number(QRandomGenerator::global()->generate64(), 36);
}

} // namespace

std::optional<QString> AddressProblem(const QString& text)
{
    static const QRegularExpression address(QStringLiteral("^[^\\s@<>(),;:\"\\[\\]]+@[^\\s@<>(),;:\"\\[\\]]+\\.[^\\s@<>(),;:\"\\[\\]]+$"));
    if (IsAscii(text) && address.match(text).hasMatch()) return std::nullopt;
    return QStringLiteral("\"%1\" is not an e-mail address.").arg(text);
}

QStringList MailAddresses(const QString& field)
{
    return field.split(QRegularExpression(QStringLiteral("[,;\\s]+")), Qt::SkipEmptyParts);
}

QByteArray MimeMessage(const MailContent& mail, const QDateTime& date)
{
    const QByteArray boundary = Boundary();
    QByteArray m;
    m += "From: <" + mail.from.toLatin1() + ">\r\n";
    m += "To: ";
    for (qsizetype i = 0; i < mail.to.size(); ++i) m += (i > 0 ? ", <" : "<") + mail.to[i].toLatin1() + ">";
    m += "\r\n";
    m += "Subject: " + HeaderText(mail.subject) + "\r\n";
    m += "Date: " + date.toString(Qt::RFC2822Date).toLatin1() + "\r\n";
    m += "Message-ID: <" + Boundary() + "@pelmora>\r\n";
    m += "MIME-Version: 1.0\r\n";
    m += "Content-Type: multipart/mixed; boundary=\"" + boundary + "\"\r\n\r\n";
    m += "--" + boundary + "\r\n";
    m += "Content-Type: text/plain; charset=UTF-8\r\n";
    m += "Content-Transfer-Encoding: base64\r\n\r\n";
    m += Base64Lines(QString(mail.text).replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\n'), QLatin1String("\r\n")).toUtf8());
    for (const MailAttachment& a : mail.attachments) {
        m += "--" + boundary + "\r\n";
        m += "Content-Type: " + a.mediaType + "; " + FileNameParameter("name", a.fileName) + "\r\n";
        m += "Content-Disposition: attachment; " + FileNameParameter("filename", a.fileName) + "\r\n";
        m += "Content-Transfer-Encoding: base64\r\n\r\n";
        m += Base64Lines(a.data);
    }
    m += "--" + boundary + "--\r\n";
    return m;
}

} // namespace pelmora::engine::exports
