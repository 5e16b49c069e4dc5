// What the mixed samples of a project need without widgets: the three
// tables read with bound values through the connection's table names, the
// next number, the entry texts of samples and members, the samples offered
// for adding, and the creation of a new mixed sample.
#pragma once

#include "core/TY_Quarvo.h"

#include <QList>
#include <QString>
#include <QStringList>

class TYClass_Database;
class TYClass_DBData_Object;
class TYClass_QuarvoObject;
class TYClass_Record;
class TYClass_Table;

// The object type of a mixed sample, its own sample table and its members.
inline constexpr const char* kMixedSampleType = "SMPMIXED";
inline constexpr const char* kMixedSampleTable = "SSGPROBE";
inline constexpr const char* kMixedMemberTable = "SMPMIXMB";
// The PART of a mixed sample's own record, never offered as a member.
inline constexpr const char* kMixedSamplePart = "mip";

// FTable_LocReg (LOCID, LONGNAME, SHORTNAME of the project's locations but
// the mixed samples), FTable_LocRegMix (the same of the mixed samples) and
// FTable_PrbReg (INVID, INVNAME, PART, STATUS, LOCID, INVZBEG, INVZEND of the
// project's samples); each emptied first. A project without samples yet (no
// sample table) reads none; a sample table without one of those fields
// (STATUS) is read without it.
void ReadSampleMixerTables(TYClass_Database& Database, const QString& ProjectID, TYClass_Table& LocReg,
                           TYClass_Table& LocRegMix, TYClass_Table& PrbReg);

// One more than the largest number in the SHORTNAMEs of the mixed samples
// from their fourth character on (one that is no integer counts 0).
qint32 NextMixedSampleNumber(const TYClass_Table& LocRegMix);

// "LONGNAME of the sample's location: INVNAME (INVZBEG-INVZEND)".
QString SampleEntryText(const TYClass_Table& PrbReg, const TYClass_Record& Sample,
                        const TYClass_Table& LocReg);

// An entry of a list: the sample's INVID and its text.
struct TSampleEntry {
    QString INVID;
    QString Text;
};
// The samples of the table the selection dialog offers, sorted by their
// texts: not those whose ExcludeField holds ExcludeContent (any case), with
// OnlyNew only those whose STATUS is "NEU" (any case), none of Exclude.
QList<TSampleEntry> OfferedSamples(const TYClass_Table& PrbReg, const TYClass_Table& LocReg,
                                   const QStringList& Exclude, bool OnlyNew, const QString& ExcludeField,
                                   const QString& ExcludeContent);
// The members of the loaded mixed sample, sorted by their texts; a member
// whose sample is gone is listed by its INVID alone, so that it can still
// be removed.
QList<TSampleEntry> MixedSampleMembers(const TYClass_QuarvoObject& Mixed, const TYClass_Table& PrbReg,
                                       const TYClass_Table& LocReg);

// A new mixed sample of the project, not stored yet: number n, "MIP" + n,
// "MP " + n, its own sample record (INVID the project + "0000PRB001", INVNAME
// "MP " + n, PART "mip"), empty tables removed.
QuarvoPtr<TYClass_QuarvoObject> NewMixedSample(TYClass_Database& Database, const QString& ProjectID,
                                               qint32 Number);
// NewMixedSample stored as a new location of the project (its inventory IDs
// renumbered); its location ID.
qint32 CreateMixedSample(TYClass_Database& Database, TYClass_DBData_Object& Access, const QString& ProjectID,
                         qint32 Number);
// Appends the member records (MEMBER = INVID) and saves the mixed sample.
void AddMixedSampleMembers(TYClass_Database& Database, TYClass_DBData_Object& Access,
                           TYClass_QuarvoObject& Mixed, const QStringList& INVIDs);
// Deletes the member record of the INVID and saves the mixed sample; false
// when it has none.
bool RemoveMixedSampleMember(TYClass_Database& Database, TYClass_DBData_Object& Access,
                             TYClass_QuarvoObject& Mixed, const QString& INVID);
