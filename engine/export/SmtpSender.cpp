#include "engine/export/SmtpSender.h"

#include "engine/export/ExportError.h"

#include <curl/curl.h>

#include <cstring>
#include <memory>
#include <mutex>

namespace pelmora::engine::exports {

namespace {

constexpr int ImplicitTlsPort = 465;
constexpr long ConnectSeconds = 30;
constexpr long TransferSeconds = 600;

struct Upload {
    const QByteArray& data;
    qsizetype sent = 0;
};

size_t ReadMessage(char* buffer, size_t size, size_t count, void* user)
{
    auto* upload = static_cast<Upload*>(user);
    const size_t n = std::min(size * count, size_t(upload->data.size() - upload->sent));
    std::memcpy(buffer, upload->data.constData() + upload->sent, n);
    upload->sent += qsizetype(n);
    return n;
}

} // namespace

void SendMail(const MailAccount& account, const QStringList& recipients, const QByteArray& message)
{
    static std::once_flag initialised;
    std::call_once(initialised, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });

    const std::unique_ptr<CURL, void (*)(CURL*)> curl(curl_easy_init(), curl_easy_cleanup);
    if (!curl) throw ExportError(QStringLiteral("The mail cannot be sent: the mail library does not start."));
    CURL* c = curl.get();
    const QByteArray scheme = account.port == ImplicitTlsPort ? "smtps" : "smtp";
    const QByteArray url = scheme + "://" + account.host.trimmed().toUtf8() + ":" + QByteArray::number(account.port);
    const QByteArray from = "<" + account.from.toLatin1() + ">";
    std::unique_ptr<curl_slist, void (*)(curl_slist*)> to(nullptr, curl_slist_free_all);
    for (const QString& r : recipients) to.reset(curl_slist_append(to.release(), ("<" + r.toLatin1() + ">").constData()));
    Upload upload{message};
    char error[CURL_ERROR_SIZE] = "";
    const bool login = !account.login.isEmpty();
    const QByteArray user = account.login.toUtf8();
    const QByteArray password = account.password.toUtf8();

    curl_easy_setopt(c, CURLOPT_URL, url.constData());
    curl_easy_setopt(c, CURLOPT_MAIL_FROM, from.constData());
    curl_easy_setopt(c, CURLOPT_MAIL_RCPT, to.get());
    curl_easy_setopt(c, CURLOPT_READFUNCTION, ReadMessage);
    curl_easy_setopt(c, CURLOPT_READDATA, &upload);
    curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(c, CURLOPT_USE_SSL, login ? long(CURLUSESSL_ALL) : long(CURLUSESSL_TRY));
    if (login) {
        curl_easy_setopt(c, CURLOPT_USERNAME, user.constData());
        curl_easy_setopt(c, CURLOPT_PASSWORD, password.constData());
    }
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, error);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, ConnectSeconds);
    curl_easy_setopt(c, CURLOPT_TIMEOUT, TransferSeconds);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);

    const CURLcode result = curl_easy_perform(c);
    if (result == CURLE_OK) return;
    QString reason = QString::fromUtf8(*error ? error : curl_easy_strerror(result));
    if (login && result == CURLE_USE_SSL_FAILED)
        reason = QStringLiteral("the server offers no encryption, and the password is not sent unencrypted");
    throw ExportError(QStringLiteral("The mail cannot be sent through %1: %2").arg(account.host.trimmed(), reason));
}

} // namespace pelmora::engine::exports
