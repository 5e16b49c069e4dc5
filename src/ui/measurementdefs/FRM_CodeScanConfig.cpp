/*
 * Shows a code-scanner configuration in two check boxes and two field lists and writes each user
 * choice straight back to it. The constructor builds the controls and connects them to the
 * setters; FillEdits carries the values the other way. Both directions reach the bound object
 * through Config(), and the handlers do nothing while FInSetup is set or no configuration is
 * bound. The lists store the descriptor in an entry's brackets, not the entry's text.
 */
#include "ui/measurementdefs/FRM_CodeScanConfig.h"

#include "data/tables/structures/TYClass_CodeScanConfig.h"
#include "ui/measurementdefs/MeasurementDefRules.h"
#include "ui/measurementdefs/MeasurementSatelliteRules.h"
#include "ui/measurementdefs/SatelliteFrameSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>

QUARVO_FRAME_IMPL(TYFRM_CodeScanConfig)

using namespace SatelliteFrames;

TYFRM_CodeScanConfig::TYFRM_CodeScanConfig(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    auto* grid = new QGridLayout(this);
    FNewRecord = Named<QCheckBox>(this, "CBNewRecord", GetResString(4620));
    FCodeField = Named<QComboBox>(this, "CBLBarCodeField");
    FSelectField = Named<QComboBox>(this, "CBLSelectField");
    FComplete = Named<QCheckBox>(this, "CBNewRecordComplete", GetResString(4689));
    grid->addWidget(FNewRecord, 0, 0, 1, 2);
    AddRow(grid, 1, this, "LBBarCodeField", 5050, true, FCodeField);
    AddRow(grid, 2, this, "LBSelectField", 4684, true, FSelectField);
    grid->addWidget(FComplete, 3, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(4, 1);

    connect(FNewRecord, &QCheckBox::clicked, this, [this](bool Checked) {
        if (FInSetup || !Config()) return;
        Config()->SetNewRecord(Checked);
        // Of the four settings, this one alone also refreshes the tree nodes below the
        // configuration.
        Config()->TreeViewUI_RefreshChildNodes(true);
    });
    // "(not selected)" has no descriptor in brackets and stores empty.
    connect(FCodeField, &QComboBox::activated, this, [this](int Index) {
        // activated is sent for a choice by the user and not for setCurrentIndex, so filling the
        // list cannot overwrite the stored name.
        if (!FInSetup && Config())
            Config()->SetNewRecordCodeField(ExtractBracketDescriptor(FCodeField->itemText(Index)));
    });
    connect(FSelectField, &QComboBox::activated, this, [this](int Index) {
        if (!FInSetup && Config())
            Config()->SetNewRecordSelectField(ExtractBracketDescriptor(FSelectField->itemText(Index)));
    });
    connect(FComplete, &QCheckBox::clicked, this, [this](bool Checked) {
        if (!FInSetup && Config()) Config()->SetNewRecordComplete(Checked);
    });
    SetDesignSize(this, 420, 0);
}

TYClass_CodeScanConfig* TYFRM_CodeScanConfig::Config() const
{
    // Null when nothing suitable is bound; callers test for it.
    return QuarvoCast<TYClass_CodeScanConfig>(GetPropertyClassObject());
}

// Rebuilds a list from the owner's fields plus the "(not selected)" entry at the end and selects
// the first entry whose descriptor equals Stored. An empty Stored matches that last entry: with
// six fields and none stored, index 6 is selected.
void TYFRM_CodeScanConfig::FillList(QComboBox* List, const QStringList& Fields, const QString& Stored)
{
    List->clear();
    List->addItems(Fields);
    List->addItem(QLatin1Char('(') + GetResString(2454) + QLatin1Char(')'));
    int index = 0;
    for (int i = 0; i < List->count(); ++i)
        if (ExtractBracketDescriptor(List->itemText(i)) == Stored) {
            index = i;
            break;
        }
    // A stored field the owner no longer has shows the first entry; the
    // value stays until the user chooses.
    List->setCurrentIndex(index);
}

void TYFRM_CodeScanConfig::FillEdits()
{
    const TYClass_CodeScanConfig* c = Config();
    if (!c) return;
    FNewRecord->setChecked(c->NewRecord());
    // Read once, as both lists offer the same fields.
    const QStringList fields = OwnerFieldChoices(c, true);
    FillList(FCodeField, fields, c->NewRecordCodeField());
    FillList(FSelectField, fields, c->NewRecordSelectField());
    FComplete->setChecked(c->NewRecordComplete());
}
