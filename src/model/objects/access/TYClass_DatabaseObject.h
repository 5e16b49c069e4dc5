// A location of a database together with the measurements of its measuring
// points (class 1068). The measurements are read through the object's own
// measurement-data list, one investigation type at a time: every measuring
// point of that type (the location itself, its filters and its samples)
// with every data type the investigation type allows, complex sub data
// types included, in the units they are stored in. A caller that builds
// records of its own takes the loaded tables of one INVID over from it.
#pragma once

#include "core/TY_Quarvo.h"

#include <QString>
#include <QStringList>

class TYClass_DBData_Measurements;
class TYClass_MesdataInvidList;
class TYClass_QuarvoObject;

class TYClass_DatabaseObject : public TY_Quarvo {
    QUARVO_CLASS(TYClass_DatabaseObject, TY_Quarvo)
public:
    void InitRuntime() override;
    void DoneRuntime() override;

    // The location this stands for (not owned; its owner keeps it alive
    // while this is used). Setting another one forgets what was loaded.
    void SetQuarvoObject(TYClass_QuarvoObject* AObject);
    TYClass_QuarvoObject* QuarvoObject() const { return FObject; }
    TYClass_MesdataInvidList* LoadedMeasurements() const { return FLoadedMeasurements.get(); }

    // The INVIDs of the location's measuring points of that investigation
    // type (case-sensitive, as INVIDs are): the location's own first, then
    // its filters and its samples in their table order.
    QStringList InvTypeINVIDs(const QString& AInvType) const;
    // Loads the measurements of those INVIDs for every data type the
    // investigation type allows, from the location's database as the
    // program knows it by name; what is loaded already is not read again.
    // Returns the INVIDs; none (and nothing read) without a location, a
    // database, a measurement description or such an investigation type.
    // Database errors pass up.
    QStringList LoadInvTypeMeasurements(const QString& AInvType);
    // Moves the loaded data types of that INVID into ADestination, each one
    // ADestination does not hold yet (a data type it holds keeps its own
    // records). A moved data type leaves the loaded measurements, so asking
    // for it again reads it anew. Whether anything was moved.
    bool CheckAddMeasurements(const QString& AInvid, TYClass_DBData_Measurements& ADestination);

private:
    TYClass_QuarvoObject* FObject = nullptr;
    QuarvoPtr<TYClass_MesdataInvidList> FLoadedMeasurements;
};
