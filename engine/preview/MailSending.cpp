#include "engine/preview/MailSending.h"

#include "engine/export/SmtpSender.h"

#include <QEventLoop>
#include <QProgressDialog>
#include <QThread>

#include <exception>
#include <memory>

namespace pelmora::engine::preview {

bool SendWithProgress(QWidget* parent, const exports::OutgoingMail& mail)
{
    exports::SmtpSender sender;
    bool sent = false;
    std::exception_ptr failure;
    const std::unique_ptr<QThread> worker(QThread::create([&] {
        try {
            sent = sender.Send(mail.account, mail.to, mail.message);
        } catch (...) {
            failure = std::current_exception();
        }
    }));

    QProgressDialog box(QStringLiteral("Sending the message to %1...").arg(mail.to.join(QStringLiteral(", "))),
                        QStringLiteral("Cancel"), 0, 0, parent);
    box.setObjectName(QStringLiteral("mailProgress"));
    box.setWindowTitle(QString::fromLatin1(SendByMailTitle));
    // Shown at once: from the first moment the window takes no command
    // that could start another request while this one waits.
    box.setWindowModality(Qt::WindowModal);
    box.show();
    QObject::connect(&box, &QProgressDialog::canceled, &box, [&sender] { sender.Cancel(); });
    QEventLoop waiting;
    QObject::connect(worker.get(), &QThread::finished, &waiting, &QEventLoop::quit);
    worker->start();
    waiting.exec();
    worker->wait();

    if (failure) std::rethrow_exception(failure);
    return sent;
}

} // namespace pelmora::engine::preview
