// Sending a message with libcurl: by TLS from the start on port 465, else by
// STARTTLS whenever the server offers it. A login is only ever sent
// encrypted: a server that offers no TLS gets no password.

#include "engine/export/plugins/MailPlugin.h"

#include "engine/export/ExportError.h"
#include "engine/export/Plugin.h"

#include <curl/curl.h>

#include <atomic>
#include <cstring>
#include <memory>
#include <mutex>

namespace pelmora::engine::exports {

namespace {

constexpr int ImplicitTlsPort = 465;
constexpr long ConnectSeconds = 30;
constexpr long TransferSeconds = 600;
// The longest a wait for the server lasts before the transfer looks again.
constexpr int WaitMs = 1000;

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

[[noreturn]] void FailWith(CURLMcode code)
{
    throw ExportError(QStringLiteral("The mail cannot be sent: %1").arg(QString::fromUtf8(curl_multi_strerror(code))));
}

// A transfer in a multi handle, taken out again when the run ends.
struct Added {
    CURLM* multi;
    CURL* transfer;
    Added(CURLM* m, CURL* t) : multi(m), transfer(t)
    {
        if (const CURLMcode code = curl_multi_add_handle(multi, transfer); code != CURLM_OK) FailWith(code);
    }
    ~Added() { curl_multi_remove_handle(multi, transfer); }
};

// Ends the transfer (CURLE_ABORTED_BY_CALLBACK) once it is cancelled. Only
// an abort drops the connection at once: a transfer merely taken out of its
// multi handle first ends the message and waits for the server's answer.
int AbortWhenCancelled(void* cancelled, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    return *static_cast<const std::atomic<bool>*>(cancelled) ? 1 : 0;
}

// Runs the transfer in the multi handle until it ends. A wake-up of the
// multi handle cuts short the wait for the server, so that the transfer
// looks at once whether it is cancelled.
CURLcode Run(CURLM* multi, CURL* transfer)
{
    const Added added(multi, transfer);
    for (int running = 1; running;) {
        CURLMcode code = curl_multi_perform(multi, &running);
        if (code == CURLM_OK && running) code = curl_multi_poll(multi, nullptr, 0, WaitMs, nullptr);
        if (code != CURLM_OK) FailWith(code);
    }
    int left = 0;
    for (CURLMsg* m = curl_multi_info_read(multi, &left); m; m = curl_multi_info_read(multi, &left))
        if (m->msg == CURLMSG_DONE && m->easy_handle == transfer) return m->data.result;
    return CURLE_FAILED_INIT;
}

void CurlStarted()
{
    static std::once_flag initialised;
    std::call_once(initialised, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// A sender: the libcurl multi handle its transfer runs in, and whether it
// was cancelled.
struct Sender {
    CURLM* multi = nullptr;
    std::atomic<bool> cancelled = false;
};

void* Create()
{
    CurlStarted();
    auto* sender = new Sender;
    sender->multi = curl_multi_init();
    return sender;
}

void Destroy(void* sender)
{
    auto* s = static_cast<Sender*>(sender);
    curl_multi_cleanup(s->multi);
    delete s;
}

void Cancel(void* sender)
{
    auto& s = *static_cast<Sender*>(sender);
    s.cancelled = true;
    if (s.multi) curl_multi_wakeup(s.multi);
}

bool Send(void* sender, const MailAccount& account, const QStringList& recipients, const QByteArray& message)
{
    auto& s = *static_cast<Sender*>(sender);
    const std::unique_ptr<CURL, void (*)(CURL*)> curl(curl_easy_init(), curl_easy_cleanup);
    if (!curl || !s.multi) throw ExportError(QStringLiteral("The mail cannot be sent: the mail library does not start."));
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
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, AbortWhenCancelled);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, &s.cancelled);
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);

    const CURLcode result = Run(s.multi, c);
    if (result == CURLE_OK) return true;
    if (result == CURLE_ABORTED_BY_CALLBACK) return false;
    QString reason = QString::fromUtf8(*error ? error : curl_easy_strerror(result));
    if (login && result == CURLE_USE_SSL_FAILED)
        reason = QStringLiteral("the server offers no encryption, and the password is not sent unencrypted");
    throw ExportError(QStringLiteral("The mail cannot be sent through %1: %2").arg(account.host.trimmed(), reason));
}

constexpr MailPlugin Table{Create, Destroy, Send, Cancel};

} // namespace

} // namespace pelmora::engine::exports

PELMORA_PLUGIN_TABLE(pelmora::engine::exports::Table)
