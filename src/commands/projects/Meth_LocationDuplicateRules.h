// What the location duplication decides without widgets: the options with
// their enable rules, disabled texts and left-out table types, the layer
// versions of a SEP3 location named from the dictionary "S3INTGRP", and the
// copy itself (load without the left-out tables, rename, drop unticked
// layer versions, add as a new location of the same project).
#pragma once

#include "model/objects/TY_QuarvoObject.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>

class TYClass_Database;
class TYClass_DBData_Object;
class TYClass_Dictionary;

// The SEP3 layer-description object type and its first description.
inline constexpr const char* kDuplicateSEP3Type = "KWOBSEP3";
inline constexpr const char* kDuplicateFirstVersion = "ERST";

enum TDuplicateOption : quint8 {
    dupo_Measurements,
    dupo_Documents,
    dupo_Layers,
    dupo_Well,
    dupo_DataSequences
};

// One option of the list: its text, image, the text when disabled and the
// table types left out when it is not ticked.
struct TDuplicateOptionRow {
    TDuplicateOption Option;
    quint32 Text;
    qint32 Image;
    quint32 DisabledText;
    QList<int> LeftOutTypes;
};
const std::array<TDuplicateOptionRow, 5>& DuplicateOptionRows();

// What the location holds, which decides the options.
struct TDuplicateFacts {
    bool HasINV = false;
    bool HasADC = false;
    bool HasLayers = false;  // tables of the types 2 or 19 (not SEP3)
    bool HasWell = false;    // tables of the types 3, 4 or 26
    bool HasDataSequences = false;
    bool IsSEP3 = false;
    QStringList LayerVersions;  // the SEP3 version codes, in the order read
};
// The facts from the database; the measurement and document tests ignore
// their errors (false).
TDuplicateFacts DuplicateFactsOf(TYClass_Database& Database, TYClass_DBData_Object& Access,
                                 const QString& ProjectID, qint32 LocationID, const QString& ObjectType);
bool DuplicateOptionEnabled(TDuplicateOption Option, const TDuplicateFacts& Facts);

// The text of a SEP3 version: its code's default long text in the
// dictionary, the code itself when there is none (or no dictionary).
QString DuplicateVersionText(const TYClass_Dictionary* Versions, const QString& Code);
// The codes of unticked version texts, found by their long texts; none
// without the dictionary.
QStringList DuplicateVersionCodes(const TYClass_Dictionary* Versions, const QStringList& Texts);

// What the user chose.
struct TDuplicateChoice {
    bool Measurements = false;
    bool Documents = false;
    bool LayersNone = false;  // the layer node completely unticked
    bool Well = false;
    bool DataSequences = false;
    QStringList RemoveVersionCodes;  // SEP3 versions not ticked (codes)
};
// The table types to leave out: the layer types only when the layer node
// is completely unticked, the others when their node is not ticked.
TLTO_TabSet DuplicateSkipSet(const TDuplicateChoice& Choice);
// DocumentOption_HandleDocuments and MeasurementOption_HandleMeasurements
// by the ticks.
quint32 DuplicateTransferOptions(const TDuplicateChoice& Choice);
// The version numbers (four digits) of the object's layer-version titles
// whose interpretation group is one of the codes.
QStringList DuplicateVersionNumbers(const TYClass_QuarvoObject& Object, const QStringList& Codes);

struct TDuplicateOutcome {
    qint32 NewLocationID = 0;
    // The copy stands, but what came after it failed (measurement values
    // or documents): the text to tell the user; empty when all went well.
    QString LaterFailure;
};
// The copy as a new location of the same project: "Copy of" + blank + the
// old long name, new identities, formulas recalculated. A failure before
// the copy is registered raises and leaves nothing of it.
TDuplicateOutcome DuplicateLocation(TYClass_Database& Database, TYClass_DBData_Object& Access,
                                    const QString& ProjectID, qint32 LocationID,
                                    const TDuplicateChoice& Choice);
