#pragma once

#include "engine/export/EngineSettings.h"
#include "engine/export/MailExport.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QSpinBox;

namespace pelmora::engine::preview {

// The e-mail export's dialog: recipient, subject, message and the format of
// the attachment, and the account it is sent through, filled in from a
// request. Send closes it only when the request can be sent; else it
// stays open with what was typed, names the field at fault and puts the
// cursor there.
class MailDialog : public QDialog {
    Q_OBJECT
public:
    explicit MailDialog(const exports::MailRequest& start, QWidget* parent = nullptr);

    exports::MailRequest Request() const;

    void accept() override;

private:
    void ShowResolutionForFormat();
    QLineEdit* FieldOf(exports::MailField field) const;

    QLineEdit* to_;
    QLineEdit* subject_;
    QPlainTextEdit* message_;
    QComboBox* format_;
    QComboBox* resolution_;
    QLineEdit* from_;
    QLineEdit* host_;
    QSpinBox* port_;
    QLineEdit* login_;
    QLineEdit* password_;
    QCheckBox* remember_;
    QLabel* problem_;
};

} // namespace pelmora::engine::preview
