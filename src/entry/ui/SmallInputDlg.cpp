/*
 * Sets up the frame every small input dialog shares. The constructor gives the window only a title
 * bar and a close button. Finish, which each subclass calls once after making its own controls,
 * puts the body above an OK/Cancel box, connects the buttons to accept and reject, and installs
 * the key filter.
 */
#include "entry/ui/SmallInputDlg.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "widgets/CenterOnScreen.h"
#include "widgets/DialogKeyFilter.h"

namespace zurozi::ui {

SmallInputDlg::SmallInputDlg(const char* objectName, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
  setObjectName(QString::fromLatin1(objectName));
}

void SmallInputDlg::Finish(QLayout* body) {
  // Making the outer layout with this dialog as its parent installs it as the dialog's layout, so
  // Finish must run only once.
  auto* outer = new QVBoxLayout(this);
  outer->addLayout(body);
  auto* buttons = new QDialogButtonBox(this);
  OKBtn = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
  OKBtn->setObjectName(QStringLiteral("OKBtn"));
  OKBtn->setDefault(true);
  CancelBtn = buttons->addButton(QStringLiteral("ｷｬﾝｾﾙ"), QDialogButtonBox::RejectRole);
  CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  outer->addWidget(buttons);
  new DialogKeyFilter(this, OKBtn, CancelBtn);
  // SetFixedSize makes the dialog take its layout's size hint and stops the user resizing it, so
  // the window follows its body.
  outer->setSizeConstraint(QLayout::SetFixedSize);
  CenterOnScreen(this);
}

}  // namespace zurozi::ui
