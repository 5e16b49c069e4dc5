// The start parameters of the measurement editor (code 43 of the main
// window): an ini-style text from an outside caller with the sections
// "Params" (database, login, investigation type, data type, header and group
// options, the record to focus), "Objects" (the records to load) and
// "Parameters" (the fields to show). The text is outside input: the object
// lines are taken only as sample IDs (whole numbers) or as INVIDs of the
// 16-character form, and the login is kept only until the database is open.
#pragma once

#include <QString>
#include <QStringList>

class TDataLoader {
public:
    // What the lines of [Objects] are: none, sample IDs or INVIDs.
    enum TObjectKind : quint8 { dlok_None, dlok_SMPIDs, dlok_INVIDs };

    // The raw text (with the login cleared once ClearLogin ran).
    QString Text() const { return FText; }
    // Takes the text and reads every value of it; an earlier text's values go.
    void SetText(const QString& AText);

    QString DBName() const { return FDBName; }
    QString UserName() const { return FUserName; }
    QString Password() const { return FPassword; }
    QString InvTyp() const { return FInvTyp; }
    QString DatTyp() const { return FDatTyp; }
    bool GrpVisible() const { return FGrpVisible; }
    const QStringList& ObjIDs() const { return FObjIDs; }
    const QStringList& Parameters() const { return FParameters; }
    bool ParamLongnames() const { return FParamLongnames; }
    bool ParamUnits() const { return FParamUnits; }
    qint32 JumpToSMPID() const { return FJumpToSMPID; }

    // The kind of every kept line of [Objects]: the first line decides, a
    // line of the other kind (or of neither) is refused.
    TObjectKind ObjectKind() const { return FObjectKind; }
    // The first line of [Objects] that was refused; empty when none was.
    QString InvalidObject() const { return FInvalidObject; }

    // Once the database is open: user name and password overwritten and
    // emptied, here and in the kept text, so that no later message, log or
    // copy of the parameters carries them.
    void ClearLogin();

private:
    QString FText;
    QString FDBName;
    QString FUserName;
    QString FPassword;
    QString FInvTyp;
    QString FDatTyp;
    bool FGrpVisible = true;
    QStringList FObjIDs;
    QStringList FParameters;
    bool FParamLongnames = true;
    bool FParamUnits = false;
    qint32 FJumpToSMPID = -1;
    TObjectKind FObjectKind = dlok_None;
    QString FInvalidObject;
};
