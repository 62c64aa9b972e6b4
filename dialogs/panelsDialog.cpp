// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "panelsDialog.h"

#include <QCheckBox>
#include <QComboBox>

#include <algorithm>

// Carries a panelLayout into the dialog's widgets and back. The constructor fills the Layout box
// from panelLayout::arrangements(), in that order and with each row's word as item data.
// showLayout finds an item by its word, while chosen uses the box's index in the same table, so
// the items must keep the table's order.
QString panelsDialog::nameOf(panelLayout::arrangement what)
{
    switch (what) {
    case panelLayout::arrangement::one: return tr("One panel");
    case panelLayout::arrangement::twoStacked: return tr("Two stacked");
    case panelLayout::arrangement::twoSideBySide: return tr("Two side by side");
    case panelLayout::arrangement::twoByTwo: return tr("Two by two");
    case panelLayout::arrangement::threeStacked: return tr("Three stacked");
    }
    return QString();
}

panelsDialog::panelsDialog(QWidget *parent) : panelsDialogData(parent)
{
    setWindowTitle(tr("Panels"));
    for (const panelLayout::row &r : panelLayout::arrangements())
        layoutCombo->addItem(nameOf(r.what), QString::fromLatin1(r.word));
    connect(layoutCombo, &QComboBox::currentIndexChanged, this, &panelsDialog::layoutChanged);
    // Adding the first item selected it before the connection was made, so the check boxes are set
    // up by hand.
    layoutChanged();
}

void panelsDialog::showLayout(const panelLayout &layout)
{
    layoutCombo->setCurrentIndex(layoutCombo->findData(QString::fromLatin1(panelLayout::rowOf(layout.layout).word)));
    sharedXCheck->setChecked(layout.sharedX);
    lettersCheck->setChecked(layout.letters);
    layoutChanged();
}

panelLayout panelsDialog::chosen(panelLayout base) const
{
    // A box with no selection has index -1, which counts as the first arrangement; cast unclamped,
    // it would be a huge index.
    const std::size_t index = std::size_t(std::max(layoutCombo->currentIndex(), 0));
    base.layout = panelLayout::arrangements()[index].what;
    base.sharedX = sharedXCheck->isChecked();
    base.letters = lettersCheck->isChecked();
    return base;
}

void panelsDialog::layoutChanged()
{
    panelLayout probe;
    probe.layout = chosen(panelLayout()).layout;
    sharedXCheck->setEnabled(probe.stacked());
    // One panel has no letter.
    lettersCheck->setEnabled(probe.count() > 1);
}
