// The class registry and texts of the report definition tests, and a graphic
// element stand-in that lists parameters and names them.
#pragma once

#include "core/TY_ClassIDTable.h"
#include "core/TY_ClassRegistry.h"
#include "core/TY_ObjectStream.h"
#include "core/TY_SmallRecords.h"
#include "core/testsupport/CoreTestSupport.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "graphics/basic/Quarvo_GraphicsBasicClasses.h"
#include "graphics/charts/Quarvo_ChartsClasses.h"
#include "graphics/document/Quarvo_GraphicsDocumentClasses.h"
#include "graphics/document/element/Quarvo_GraphicsElementClasses.h"
#include "graphics/document/elements/Quarvo_GraphicsStandardElementClasses.h"
#include "graphics/logs/Quarvo_GraphicsLogsClasses.h"
#include "graphics/reports/Quarvo_ReportParameters.h"
#include "graphics/reports/Quarvo_ReportsClasses.h"
#include "graphics/reports/TYClass_Report.h"
#include "model/dictionaries/Quarvo_DictionariesClasses.h"
#include "model/objects/Quarvo_ObjectsClasses.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"
#include "model/queries/Quarvo_QueriesClasses.h"

#include <gtest/gtest.h>

#include <map>

// The classes of the tests (IDs no program class uses).
void RegisterReportTestClasses();

class ReportsTest : public ::testing::Test {
protected:
    ReportsTest()
    {
        AddQuarvoReportsClassRegistrationWithTheirBase();
        RegisterQuarvoCoreClasses();
        // Directly, not as a registration: the class checks of other tests never meet them.
        RegisterReportTestClasses();
    }

    // The object sent through the object stream into a new object of T.
    template <class T>
    static QuarvoPtr<T> ThroughStream(TY_Quarvo& ASource)
    {
        TQuarvoStream stream;
        ASource.SaveQuarvoClassToStream(stream);
        stream.SetPosition(0);
        QuarvoPtr<T> copy = TY_Quarvo::CreateRoot<T>();
        copy->LoadQuarvoClassFromStream(stream);
        return copy;
    }

    ScopedClassRegistry Registry;
    TestResourceTable Texts;
};

// A report as stored before it had a header: its type, columns and
// calculated type only.
#define TYTest_LegacyReport_ITEMS(X)                                                                         \
    X(ENUM, 1, TY_PropertyByte, TGrfReportType, ReportType, SetReportType, "ReportType")                     \
    X(CHILD, 2, TYClass_ReportCols, ReportCols, "ReportCols")                                                \
    X(VALUE, 5, TY_PropertyByte, Byte, CalcReportType, SetCalcReportType, "CalcReportType")

class TYTest_LegacyReport : public TY_Quarvo {
    QUARVO_CLASS(TYTest_LegacyReport, TY_Quarvo)
    QUARVO_ITEMS(TYTest_LegacyReport)
    void InitProperties() override
    {
        inherited::InitProperties();
        InitItems(QItems);
    }
};

// A list-comparison base stored before the parameter source existed.
#define TYTest_LegacyListBase_ITEMS(X)                                                                       \
    X(VALUE, 1, TY_PropertyString, String, DataType, SetDataType, "DataType")                                \
    X(VALUE, 3, TY_PropertyString, String, Listname, SetListname, "Listname")

class TYTest_LegacyListBase : public TY_Quarvo {
    QUARVO_CLASS(TYTest_LegacyListBase, TY_Quarvo)
    QUARVO_ITEMS(TYTest_LegacyListBase)
    void InitProperties() override
    {
        inherited::InitProperties();
        InitItems(QItems);
    }
};

// A statistics definition of the same age, and a year statistics with a
// start month of its own.
#define TYTest_LegacyReportStat_ITEMS(X)                                                                     \
    X(VALUE, 1, TY_PropertyByte, Boolean, MergeAllMFrameObjects, SetMergeAllMFrameObjects,                   \
      "MergeAllMFrameObjects")

class TYTest_LegacyReportStat : public TY_Quarvo {
    QUARVO_CLASS(TYTest_LegacyReportStat, TY_Quarvo)
    QUARVO_ITEMS(TYTest_LegacyReportStat)
    void InitProperties() override
    {
        inherited::InitProperties();
        InitItems(QItems);
    }
};

// The graphic element above a definition, as far as the definitions ask it:
// the fields of each "data type|programme" and the display names.
#define TYTest_ReportElement_ITEMS(X)

class TYTest_ReportElement : public TY_Quarvo, public IQuarvoReportParameterLister {
    QUARVO_CLASS(TYTest_ReportElement, TY_Quarvo)
    QUARVO_ITEMS(TYTest_ReportElement)
    void InitProperties() override
    {
        inherited::InitProperties();
        InitItems(QItems);
    }
    void GetMesProgramFieldNames(const QString& ADataType, const QString& AMesProgram, bool ANumberFieldsOnly,
                                 QStringList& AStrings) const override
    {
        AStrings.clear();
        const auto it = Fields.find(ADataType + QLatin1Char('|') + AMesProgram);
        if (it != Fields.end()) AStrings = it->second;
        if (ANumberFieldsOnly) AStrings.removeIf([this](const QString& F) { return TextFields.contains(F); });
    }
    QString GetMesParamUIName(const QString& AParameter) const override
    {
        return QStringLiteral("UI ") + AParameter;
    }
    std::map<QString, QStringList> Fields;
    QStringList TextFields;
};
