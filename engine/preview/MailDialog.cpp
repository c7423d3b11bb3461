#include "engine/preview/MailDialog.h"

#include "engine/preview/MailSending.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace pelmora::engine::preview {

using exports::Format;
using exports::FormatEntry;

MailDialog::MailDialog(const exports::MailRequest& start, QWidget* parent)
    : QDialog(parent), to_(new QLineEdit(start.to, this)), subject_(new QLineEdit(start.subject, this)),
      message_(new QPlainTextEdit(start.message, this)), format_(new QComboBox(this)), resolution_(new QComboBox(this)),
      from_(new QLineEdit(start.account.from, this)), host_(new QLineEdit(start.account.host, this)),
      port_(new QSpinBox(this)), login_(new QLineEdit(start.account.login, this)),
      password_(new QLineEdit(start.account.password, this)),
      remember_(new QCheckBox(QStringLiteral("Remember the password"), this)), problem_(new QLabel(this))
{
    setWindowTitle(QString::fromLatin1(SendByMailTitle));
    to_->setPlaceholderText(QStringLiteral("name@example.org; another@example.org"));
    for (const FormatEntry& entry : exports::Formats()) {
        format_->addItem(exports::EntryText(entry.caption), int(entry.format));
        if (entry.format == start.attachment) format_->setCurrentIndex(format_->count() - 1);
    }
    for (int dpi : exports::PictureResolutions) resolution_->addItem(QStringLiteral("%1 dpi").arg(dpi), dpi);
    resolution_->setCurrentIndex(std::max(0, resolution_->findData(start.options.dotsPerInch)));
    port_->setRange(1, 65535);
    port_->setValue(start.account.port);
    // Tab moves on to the next field, as in every field of a form.
    message_->setTabChangesFocus(true);
    password_->setEchoMode(QLineEdit::Password);
    remember_->setChecked(start.account.rememberPassword);
    to_->setObjectName(QStringLiteral("to"));
    from_->setObjectName(QStringLiteral("from"));
    host_->setObjectName(QStringLiteral("server"));
    problem_->setObjectName(QStringLiteral("problem"));
    problem_->setWordWrap(true);
    problem_->setStyleSheet(QStringLiteral("color: #b00020"));
    problem_->hide();

    auto* message = new QFormLayout;
    message->addRow(QStringLiteral("To:"), to_);
    message->addRow(QStringLiteral("Subject:"), subject_);
    message->addRow(QStringLiteral("Message:"), message_);
    message->addRow(QStringLiteral("Attachment:"), format_);
    message->addRow(QStringLiteral("Resolution:"), resolution_);
    auto* account = new QGroupBox(QStringLiteral("Mail server"), this);
    auto* server = new QFormLayout(account);
    server->addRow(QStringLiteral("From:"), from_);
    server->addRow(QStringLiteral("Server:"), host_);
    server->addRow(QStringLiteral("Port:"), port_);
    server->addRow(QStringLiteral("Login:"), login_);
    server->addRow(QStringLiteral("Password:"), password_);
    server->addRow(QString(), remember_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Send"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(message);
    layout->addWidget(account);
    layout->addWidget(problem_);
    layout->addWidget(buttons);
    connect(format_, &QComboBox::currentIndexChanged, this, &MailDialog::ShowResolutionForFormat);
    ShowResolutionForFormat();
}

void MailDialog::ShowResolutionForFormat()
{
    resolution_->setEnabled(exports::EntryOf(Format(format_->currentData().toInt())).picturePerSheet);
}

QLineEdit* MailDialog::FieldOf(exports::MailField field) const
{
    switch (field) {
    case exports::MailField::To: return to_;
    case exports::MailField::From: return from_;
    case exports::MailField::Server: return host_;
    }
    return to_;
}

void MailDialog::accept()
{
    const std::optional<exports::MailProblem> problem = exports::ProblemOf(Request());
    if (!problem) {
        QDialog::accept();
        return;
    }
    QLineEdit* field = FieldOf(problem->field);
    QString caption;
    for (const QLabel* label : findChildren<QLabel*>())
        if (label->buddy() == field) caption = label->text();
    problem_->setText(caption + QLatin1Char(' ') + problem->reason);
    problem_->show();
    field->setFocus();
}

exports::MailRequest MailDialog::Request() const
{
    exports::MailRequest request;
    request.to = to_->text();
    request.subject = subject_->text();
    request.message = message_->toPlainText();
    request.attachment = Format(format_->currentData().toInt());
    request.options.dotsPerInch = resolution_->currentData().toInt();
    request.account = {from_->text().trimmed(), host_->text().trimmed(), port_->value(), login_->text().trimmed(),
                       password_->text(), remember_->isChecked()};
    return request;
}

} // namespace pelmora::engine::preview
