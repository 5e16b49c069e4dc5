// The fixture of the chart tests: a class registry with the libraries'
// classes (the standard elements for the designs' polylines and the time
// axis's portal links) and the string table, a program clock the test
// sets, and the helpers that send an object through the binary stream and
// the class XML.
#pragma once

#include "core/TQuarvoStream.h"
#include "core/TY_ClassIDTable.h"
#include "core/TY_ClassRegistry.h"
#include "core/TY_SmallRecords.h"
#include "core/testsupport/CoreTestSupport.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "foundation/helpers/Quarvo_Clock.h"
#include "graphics/basic/Quarvo_GraphicsBasicClasses.h"
#include "graphics/charts/Quarvo_ChartsClasses.h"
#include "graphics/document/Quarvo_GraphicsDocumentClasses.h"
#include "graphics/document/element/Quarvo_GraphicsElementClasses.h"
#include "graphics/document/elements/Quarvo_GraphicsStandardElementClasses.h"
#include "graphics/logs/Quarvo_GraphicsLogsClasses.h"
#include "model/dictionaries/Quarvo_DictionariesClasses.h"
#include "model/measurements/model/Quarvo_MeasurementsClasses.h"
#include "model/objects/Quarvo_ObjectsClasses.h"
#include "model/objects/access/Quarvo_ObjectsAccessClasses.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"
#include "model/queries/Quarvo_QueriesClasses.h"

#include <gtest/gtest.h>

// The clock of the chart tests: 17 May 2024, 14:30 (a Friday) unless a test
// sets another.
inline QDateTime& ChartsTestNow()
{
    static QDateTime now(QDate(2024, 5, 17), QTime(14, 30));
    return now;
}

class ChartsTest : public ::testing::Test {
protected:
    ChartsTest()
    {
        ChartsTestNow() = QDateTime(QDate(2024, 5, 17), QTime(14, 30));
        FPreviousClock = SetQuarvoNowFunction([] { return ChartsTestNow(); });
        AddQuarvoChartsClassRegistrationWithTheirBase();
        RegisterQuarvoCoreClasses();
        RegisterQuarvoClasses();
    }
    ~ChartsTest() override { SetQuarvoNowFunction(FPreviousClock); }

    static QByteArray Bytes(TY_Quarvo& Object) { return QuarvoStreamBytes(Object); }
    template <class T>
    static QuarvoPtr<T> Loaded(const QByteArray& Data)
    {
        return QuarvoLoadedFromBytes<T>(Data);
    }
    template <class T>
    static QuarvoPtr<T> FromXML(const QString& XML)
    {
        auto object = TY_Quarvo::CreateRoot<T>();
        object->LoadFromClassXMLString(XML);
        return object;
    }

    ScopedClassRegistry Registry;
    TestResourceTable Texts;

private:
    TQuarvoNowFunction FPreviousClock = nullptr;
};
