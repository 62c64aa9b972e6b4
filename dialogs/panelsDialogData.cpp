// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "panelsDialogData.h"

#include "dialogWidgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// Lays out the widgets of the Panels form: the arrangement box, two check boxes, a note and the
// buttons. The Layout box is left empty here; panelsDialog, which derives from this class, fills
// it and works with the widgets through their members.
panelsDialogData::panelsDialogData(QWidget *parent) : QDialog(parent)
{
    setObjectName("panelsDialog");
    setModal(true);
    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    layout->addLayout(form);
    layoutCombo = dialogWidgets::named(new QComboBox(this), "layoutCombo");
    form->addRow(dialogWidgets::buddyLabel(tr("&Layout:"), layoutCombo, "layoutLabel", this), layoutCombo);
    sharedXCheck = dialogWidgets::named(new QCheckBox(tr("Shared &X axis"), this), "sharedXCheck");
    sharedXCheck->setToolTip(tr("Stacked panels without a gap between them; only the bottom one shows the X "
                                "tick labels and label"));
    // The empty caption puts the check box in the field column, in line with the Layout box above.
    form->addRow(QString(), sharedXCheck);
    lettersCheck = dialogWidgets::named(new QCheckBox(tr("Panel l&etters"), this), "lettersCheck");
    lettersCheck->setToolTip(tr("(a), (b), ... in the top left corner of each panel"));
    form->addRow(QString(), lettersCheck);
    noteLabel =
        dialogWidgets::named(new QLabel(tr("Each curve chooses its panel in the Curves dialog."), this), "noteLabel");
    // Wrapping keeps the sentence from setting the dialog's minimum width.
    noteLabel->setWordWrap(true);
    layout->addWidget(noteLabel);

    // okCancel returns the box with its two buttons, which are kept in members; the box is added
    // last and so stands below the note.
    const dialogWidgets::buttonRow buttons = dialogWidgets::okCancel(this, tr("&OK"), tr("&Cancel"));
    okButton = buttons.ok;
    cancelButton = buttons.cancel;
    layout->addWidget(buttons.box);
}
