// The fixture of the log frames' tests: the graphic editor's classes with
// the section's, a section of a few objects without a document, the two
// reports to the section recorded (and still made), the dialogs recorded,
// and a temporary folder.
#pragma once

#include "core/testsupport/RecordingViewHandlers.h"
#include "graphics/logs/section/Quarvo_GraphicsLogsSectionClasses.h"
#include "graphics/logs/section/TYClass_Section.h"
#include "graphics/logs/siteplan/Quarvo_GraphicsLogsSitePlanClasses.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"
#include "ui/framework/frames/testsupport/FrameTestModel.h"
#include "ui/graphics/GraphicEditorTestFixture_test.h"
#include "ui/logs/tools/section/SectionToolSupport.h"

#include <QLineEdit>
#include <QTemporaryDir>

#include <memory>

#include <vector>

namespace LogFramesTest {

// One report to the section: the objects' flag, or -1 for the dimension.
using Report = int;
constexpr Report kDimension = -1;

class SectionFixture : public GraphicEditorTest::GraphicEditorFixture {
protected:
    SectionFixture()
    {
        AddQuarvoGraphicsLogsSectionClassRegistration();
        AddQuarvoGraphicsLogsSitePlanClassRegistration();
        RegisterQuarvoClasses();
        Section = TY_Quarvo::CreateRoot<TYClass_Section>();
        FOldReporter = SectionToolReporter();
        SectionToolReporter().ObjectsChanged = [this](TYClass_Section& S, TSectionObjectsChangeFlag F) {
            Reports.push_back(int(F));
            S.SectionObjectsChanged(F);
        };
        SectionToolReporter().DimensionChanged = [this](TYClass_Section& S) {
            Reports.push_back(kDimension);
            S.SectionDimensionChanged(socfl_DimensionChanged);
        };
    }
    ~SectionFixture() override { SectionToolReporter() = FOldReporter; }

    // An object at a calculated (and stored) position.
    TYClass_SectionObject* AddObject(double X, double Y, const QString& Name)
    {
        TYClass_SectionObject* o = Section->SectionObjects()->AddObject();
        o->SetProjectID(QStringLiteral("PRJ001"));
        o->SetLocationID(qint16(Section->SectionObjects()->Count()));
        o->SetLongName(Name);
        o->SetXCoord(X);
        o->SetYCoord(Y);
        o->SetXCalcCoord(X);
        o->SetYCalcCoord(Y);
        return o;
    }
    void AddFreeNode(double X, double Y) { Section->SectionPoints()->AddPoint(0, 0, -1, QString(), Y, X); }
    void AddLinkedNode(TYClass_SectionObject* O)
    {
        O->SetPositionType(spt_direct);
        Section->SectionPoints()->AddPoint(0, 0, O->LocationID(), O->ProjectID(), O->YCalcCoord(),
                                           O->XCalcCoord());
    }
    std::vector<Report> TakeReports()
    {
        std::vector<Report> r;
        r.swap(Reports);
        return r;
    }
    QString File(const QString& Name) const { return Dir.filePath(Name); }

    QuarvoPtr<TYClass_Section> Section;
    std::vector<Report> Reports;
    RecordingDialogs Dialogs;
    QTemporaryDir Dir;

private:
    TSectionReporter FOldReporter;
};

// The frames' tests: a frame bound to an object over a recording host, the
// codes it posted, and a spin edit typed into.
class SectionFramesFixture : public SectionFixture {
protected:
    using CodeList = std::vector<quint16>;
    template <class F>
    std::unique_ptr<F> Bind(TY_Quarvo* Object)
    {
        auto frame = std::make_unique<F>();
        frame->SetPropertyClassObject(Object, &Host);
        frame->SetupEdits();
        return frame;
    }
    // The posted property changes; other events as 1000 + their kind,
    // unless only the changes are asked for.
    CodeList Codes(bool PropertyChangesOnly = false)
    {
        CodeList codes;
        for (const RecordedFrameEvent& e : Host.Target.Flush())
            if (e.Kind == yfn_PropertyChange)
                codes.push_back(e.Code);
            else if (!PropertyChangesOnly)
                codes.push_back(quint16(1000 + e.Kind));
        return codes;
    }
    // Typed by the user, as the spin edit's line reports it.
    static void Type(TQuarvoSpinEdit* Edit, const QString& Text)
    {
        QLineEdit* line = Edit->findChild<QLineEdit*>();
        line->setText(Text);
        emit line->textEdited(Text);
    }
    RecordingFrameHost Host;
};

}  // namespace LogFramesTest
