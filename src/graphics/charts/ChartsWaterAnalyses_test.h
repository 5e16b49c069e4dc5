// Records of a water-analysis data type of the measurement model, as the
// chart calculations get them: a data type "WAS" with the analysis
// parameters in one group, its complete table structure (the sample header
// fields SMPID, SMPNAME, SMPDATE ... first, then the parameters) and a table
// of records filled with texts as a database gives them.
#pragma once

#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/config/TYClass_LocalizeStrings.h"
#include "model/measurements/model/TYClass_MeasurementDataType.h"
#include "model/measurements/model/TYClass_MeasurementParameterGroup.h"

#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

class TWaterAnalyses {
public:
    // The parameters of the data type: the fields of the calculator's
    // table, their substitutes and a note.
    static QStringList DefaultParameters()
    {
        return {QStringLiteral("CA"),      QStringLiteral("MG"),    QStringLiteral("NA"),
                QStringLiteral("K"),       QStringLiteral("HCO3"),  QStringLiteral("CO3"),
                QStringLiteral("CL"),      QStringLiteral("SO4"),   QStringLiteral("FE_G"),
                QStringLiteral("MN"),      QStringLiteral("NH4"),   QStringLiteral("NO3"),
                QStringLiteral("NO2"),     QStringLiteral("PO4_O"), QStringLiteral("AR"),
                QStringLiteral("PH"),      QStringLiteral("MWERT"), QStringLiteral("PWERT"),
                QStringLiteral("KH"),      QStringLiteral("GH"),    QStringLiteral("CSV_MN"),
                QStringLiteral("LEITF"),   QStringLiteral("FE_3"),  QStringLiteral("FE_2"),
                QStringLiteral("NH4_N"),   QStringLiteral("NO3_N"), QStringLiteral("NO2_N"),
                QStringLiteral("PO4_O_P"), QStringLiteral("PO4_G"), QStringLiteral("PO4_G_P")};
    }

    explicit TWaterAnalyses(const QStringList& Parameters = DefaultParameters())
    {
        FDataType = TY_Quarvo::CreateRoot<TYClass_MeasurementDataType>();
        FDataType->SetDescriptor(QStringLiteral("WAS"));
        FDataType->DisplayName_LocalizeStrings()->SetupNew(QStringLiteral("Water analysis"));
        auto* group = FDataType->MeasurementParameterGroups()
                          ->AddClassToCollection<TYClass_MeasurementParameterGroup>();
        group->SetDescriptor(QStringLiteral("G1"));
        group->DisplayName_LocalizeStrings()->SetupNew(QStringLiteral("Ions"));
        for (const QString& name : Parameters)
            group->ParamDefs()->AddField(name, QStringLiteral("N"), 12, 4);
        group->ParamDefs()->AddField(QStringLiteral("NOTE"), QStringLiteral("C"), 40, 0);
        FDataType->MESPARAM_Changed();
        FTable = TY_Quarvo::CreateRoot<TYClass_Table>();
        FDataType->FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(FTable->FieldDefs(), dtfltp_CompleteTable);
    }

    // A record with the values (field name, text) and the sample header.
    TYClass_Record* Add(const std::vector<std::pair<QString, QString>>& Values,
                        const QString& SampleName = QString(), const QString& SampleDate = QString())
    {
        TYClass_Record* record = FTable->AppendRecord();
        record->SetValue(mrf_SMPNAME, SampleName);
        record->SetValue(mrf_SMPDATE, SampleDate);
        for (const auto& [name, text] : Values)
            record->SetValue(Field(name), text);
        return record;
    }
    int Field(const QString& Name) const { return FTable->FindFieldIndex(Name); }
    TYClass_Table& Table() const { return *FTable; }
    const TYClass_FieldDefs& Fields() const { return *FTable->FieldDefs(); }
    const TYClass_MeasurementDataType& DataType() const { return *FDataType; }

private:
    QuarvoPtr<TYClass_MeasurementDataType> FDataType;
    QuarvoPtr<TYClass_Table> FTable;
};

// A value as a record holds it: the shortest text that reads back exactly.
inline QString ValueText(double Value)
{
    return QString::number(Value, 'g', 17);
}
