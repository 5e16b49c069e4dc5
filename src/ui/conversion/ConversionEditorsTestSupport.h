// The set-up of the conversion editors' tests: the classes registered as the
// start-up registers them, a configuration of a temporary program folder
// (system edit mode as the test sets it), and the frame registry of the
// conversion editors.
#pragma once

#include "core/TY_ClassIDTable.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "model/conversion/Quarvo_ConversionClasses.h"
#include "model/conversion/TYClass_DictCodeTransformer.h"
#include "model/conversion/TYClass_ObjectConvertConfig.h"
#include "model/conversion/TYClass_SvzCodeTransformer.h"
#include "model/objects/Quarvo_ObjectsClasses.h"
#include "ui/conversion/FRM_ObjectConversion.h"
#include "ui/framework/frames/QuarvoFrameClasses.h"
#include "ui/framework/frames/Y3CollectionFrame.h"
#include "ui/framework/frames/Y3SimpleFrames.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace ConversionEditorsTest {

class ConversionEditorsFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        AddQuarvoObjectsClassRegistrationWithTheirBase();
        AddQuarvoConversionClassRegistration();
        RegisterQuarvoCoreClasses();
        RegisterQuarvoClasses();
        ASSERT_NE(CreateQuarvoConfig(FDir.path() + QLatin1Char('/')), nullptr);
        QDir().mkpath(ConfigFolder());
    }
    void TearDown() override
    {
        QuarvoFrameClasses().Clear();
        FreeQuarvoConfig();
    }
    QString ConfigFolder() const { return QuarvoConfig()->ConfigSystem()->ConfigFolder(); }
    static void SetSystemEdit(bool Value) { QuarvoConfig()->ConfigSystem()->SetSystemEdit(Value); }
    // The frames the property dialog of a conversion file shows.
    static void RegisterConversionFrames()
    {
        TQuarvoFrameClasses& r = QuarvoFrameClasses();
        ASSERT_TRUE(
            r.RegisterClass(&TYClass_ObjectConvertConfig::QClass, &TYFRM_HintEigenschaften::QFrameClass));
        ASSERT_TRUE(r.RegisterClass(&TYClass_ObjectConversions::QClass, &TYFRM_Collection::QFrameClass));
        ASSERT_TRUE(r.RegisterClass(&TYClass_ObjectConversion::QClass, &TYFRM_ObjectConversion::QFrameClass));
        ASSERT_TRUE(
            r.RegisterClass(&TYClass_ObjectConvertOptions::QClass, &TYFRM_ObjectConvertOptions::QFrameClass));
        ASSERT_TRUE(
            r.RegisterClass(&TYClass_DictCodeTransformer::QClass, &TYFRM_HintEigenschaften::QFrameClass));
        ASSERT_TRUE(
            r.RegisterClass(&TYClass_SvzCodeTransformer::QClass, &TYFRM_HintEigenschaften::QFrameClass));
    }

    QTemporaryDir FDir;
};

}  // namespace ConversionEditorsTest
