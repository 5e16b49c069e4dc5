// Test helpers of the ground-description frames: a loaded configuration with
// style sheets and an interbedding dictionary, a borehole of the object's
// description, the frame's notifications and the message boxes recorded.
#pragma once

#include "core/testsupport/RecordingViewHandlers.h"
#include "model/dictionaries/TYClass_DictionaryDescription.h"
#include "model/dictionaries/TYClass_DictionaryRegistration.h"
#include "model/dictionaries/grounddescriptions/GroundDescriptionTestSupport.h"
#include "ui/framework/frames/Y3BFrame.h"

#include <QCoreApplication>
#include <QEvent>

namespace UGLFramesTest {

// Receives the frame's property-change notifications.
struct TChanges : QObject, IQuarvoFrameHost {
    QList<int> Codes;
    bool Disabled = false;
    bool event(QEvent* E) override
    {
        if (E->type() != TQuarvoFrameEvent::EventType()) return QObject::event(E);
        Codes << static_cast<TQuarvoFrameEvent*>(E)->Code();
        return true;
    }
    QList<int> Take()
    {
        QCoreApplication::sendPostedEvents(this);
        return std::exchange(Codes, {});
    }
    QPointer<QObject> MsgHandler() const override { return const_cast<TChanges*>(this); }
    bool ShowDisabled() const override { return Disabled; }
    void SetFocusToTreeView() override {}
    void SetGoToThisNode(TY_Quarvo*) override {}
    void DoTVSelectNode() override {}
    void RebuildParentNodesAndReselect(TY_Quarvo*, quint16) override {}
    void DoTVDblClick() override {}
    void AdjustScrollBoxHeight(int) override {}
    void RefreshCaptions() override {}
    void SetExecuteAsDialogButton(bool) override {}
};

// Writes "<mark>:" and each property value of the layer's fragment, then
// "@" and its bottom, so that a test sees which sheet ran on what.
inline QString MarkSheet(const char* Mark, const char* Root = "MAINLAYER")
{
    return QStringLiteral(
               "<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\">"
               "<xsl:output method=\"text\"/><xsl:template match=\"/%2\"><xsl:text>%1:</xsl:text>"
               "<xsl:for-each select=\".//CONTENT\"><xsl:value-of select=\"@Value\"/>"
               "<xsl:text> </xsl:text></xsl:for-each><xsl:text>@</xsl:text>"
               "<xsl:value-of select=\"@To\"/></xsl:template></xsl:stylesheet>")
        .arg(QLatin1String(Mark), QLatin1String(Root));
}

// Standard 3 "DIN" with the properties 1 "Art", 2 "Farbe", 3 "Bemerkung",
// the ground types 1 "Sand" (1, 2), 2 "Ton" (1, 3) and 3 "Kies" (1, 2, 3),
// the style sheets "main"/"sub" and the interbedding dictionary "INTB".
class TUGLFrameFixture : public GroundDescriptionTest::TUGLObjectFixture {
protected:
    TUGLFrameFixture()
    {
        Reg = TY_Quarvo::CreateRoot<TYClass_DictionaryRegistration>();
        SetQuarvoGlobalDictionaryRegistration(Reg.get());
        QuarvoPtr<TYClass_Dictionary> dic =
            Make({{"no", "not interbedded"}, {"w", "alternating"}, {"x", "with"}});
        dic->Description()->SetDescriptor(QStringLiteral("INTB"));
        dic->Description()->SetDelimiters(QStringLiteral(",;()-"));
        dic->REFRESH_CodesRuntimes();
        Reg->AddLoadedDictionary(std::move(dic));
        Standard->SetInterbeddedDictionary(QStringLiteral("INTB"));
        AddProperty(*Standard, 1, "Art");
        AddProperty(*Standard, 2, "Farbe");
        AddProperty(*Standard, 3, "Bemerkung");
        Standard->UGL_Conf_GroundTypes()->Clear();
        AddGroundType(*Standard, 1, "Sand", {1, 2});
        AddGroundType(*Standard, 2, "Ton", {1, 3});
        AddGroundType(*Standard, 3, "Kies", {1, 2, 3});
        Standard->UGL_Conf_TransStyleSheets()->MainLayerXSL()->SetContent(MarkSheet("main"));
        Standard->UGL_Conf_TransStyleSheets()->SubLayerXSL()->SetContent(MarkSheet("sub", "SUBLAYER"));
    }
    ~TUGLFrameFixture() override { SetQuarvoGlobalDictionaryRegistration(nullptr); }

    // A borehole of standard 3 with a main layer to 3 m of ground type 1
    // ("S", "braun").
    TYClass_UGL_Layer* LoadedLayer()
    {
        Load();
        Borehole = NewBorehole();
        Borehole->SetStandardID(3);
        TYClass_UGL_Layer* layer = AddLayer(*Borehole->LayerData(), 3.0);
        layer->UGL_Description()->SetInterbeddedCode(QStringLiteral("no"));
        SetType(*layer->UGL_Description()->MainGroundType(), 1, {"S", "braun"});
        return layer;
    }
    static void SetType(TYClass_UGL_GroundType& Type, quint16 ID, std::initializer_list<const char*> Values)
    {
        Type.SetGroundTypeID(ID);
        Type.PrepareNeededProperties(ID, true);
        int i = 0;
        for (const char* v : Values)
            Type.UGL_Properties()->Property(i++)->SetPropValue(QString::fromUtf8(v));
    }
    static TYClass_UGL_SubLayer* AddSubLayer(TYClass_UGL_Layer& Layer, double Top, double Bottom)
    {
        auto* sub = Layer.UGL_SubLayers()->AddClassToCollection<TYClass_UGL_SubLayer>();
        sub->SetAtDefined(false);
        sub->SetTop(Top);
        sub->SetTopDefined(true);
        sub->SetBottom(Bottom);
        sub->SetBottomDefined(true);
        sub->SetPlotToGraphic(true);
        sub->UGL_Description()->SetInterbeddedCode(QStringLiteral("no"));
        SetType(*sub->UGL_Description()->MainGroundType(), 1, {"U"});
        return sub;
    }
    int Asked(const QString& Part) const
    {
        int n = 0;
        for (const QString& s : Dialogs.Shown)
            if (s.contains(Part)) ++n;
        return n;
    }

    QuarvoPtr<TYClass_DictionaryRegistration> Reg;
    TYClass_UGL_Borehole* Borehole = nullptr;
    RecordingDialogs Dialogs;
    TChanges Host;
};

}  // namespace UGLFramesTest
