// The data-sequence column in the quick view and on portal pages: a range
// configuration changes the value range of its diagram (or of one series
// with an axis of its own), a selection configuration the parameter of a
// selector that filters the series' data.
//
// The configuration elements belong to the quick view, which comes after
// the graphics: they are known by their class IDs and read through their
// property idents; their element references go through the element base's
// quick-view references, which the quick view installs. A range
// configuration whose run-time reference names an element applies to that
// element (and series); without one (a portal page sets the values only) it
// names its target by ElementName, the name this element offers it
// (QView_ElementReferenceNames).
#include "core/TY_Resources.h"
#include "graphics/logs/TYClass_DataSeqAxes.h"
#include "graphics/logs/TYClass_ValueAxisParams.h"
#include "graphics/logs/elements/TYClass_DrawDataSequence.h"
#include "model/queries/object/TYClass_Selector.h"

namespace {

// TYClass_QVC_DataSeqRangeSelElement: ElementName, UserFrom, UserTo.
constexpr quint16 kQVCDataSeqRangeClassID = 492;
constexpr quint8 kQVCRangeElementName = 1;
constexpr quint8 kQVCRangeUserFrom = 2;
constexpr quint8 kQVCRangeUserTo = 3;
// TYClass_QVC_SelectionSelElement.
constexpr quint16 kQVCSelectionClassID = 500;

QString QViewSerieReferenceName(const QString& Element, const TYClass_DataSeqSerie& Serie)
{
    return Element + QStringLiteral(" - ") + Serie.GetUserClassName();
}

}  // namespace

TY_Quarvo* TYClass_DrawDataSequence::QView_IAmQVClassHandler(TY_Quarvo* Config)
{
    if (!Config || !DataSeq()) return nullptr;
    if (Config->IsClassType(kQVCDataSeqRangeClassID))
        return DataSeq()->ParameterAchse()->AllowQuickConfig() ? this : nullptr;
    if (Config->IsClassType(kQVCSelectionClassID)) return QView_HasQVSelectors() ? this : nullptr;
    return nullptr;
}

QStringList TYClass_DrawDataSequence::QView_ElementReferenceNames() const
{
    QStringList names;
    TYClass_DataSeq* seq = DataSeq();
    if (!seq) return names;
    const QString element = GetUserClassName();
    if (seq->ParameterAchse()->UseMasterSkala()) {
        names << element;
        return names;
    }
    TYClass_DataSeqSeries* series = Series();
    for (int i = 0; series && i < series->SerieCount(); ++i)
        if (series->Serie(i)->DrawSeparateParamAxis())
            names << QViewSerieReferenceName(element, *series->Serie(i));
    return names;
}

void TYClass_DrawDataSequence::QView_AddElementReferences(TY_Quarvo* Config, quint64 ElementTypes,
                                                          TY_Quarvo* References)
{
    // The references name value axes: only a range configuration takes them
    // (the element may handle a selection configuration as well).
    if (!References || !Config || !Config->IsClassType(kQVCDataSeqRangeClassID) ||
        !QView_MayOfferReference(Config, ElementTypes))
        return;
    TYClass_DataSeq* seq = DataSeq();
    const QString element = GetUserClassName();
    if (seq->ParameterAchse()->UseMasterSkala()) {
        QView_AddElementReference(References, element, this, nullptr);
        return;
    }
    TYClass_DataSeqSeries* series = Series();
    for (int i = 0; series && i < series->SerieCount(); ++i)
        if (TYClass_DataSeqSerie* serie = series->Serie(i); serie->DrawSeparateParamAxis())
            QView_AddElementReference(References, QViewSerieReferenceName(element, *serie), this, serie);
}

TYClass_ValueAxisParams* TYClass_DrawDataSequence::QView_ResolveRangeAxis(const TY_Quarvo* Config) const
{
    TYClass_DataSeq* seq = DataSeq();
    if (!seq || !Config || !Config->IsClassType(kQVCDataSeqRangeClassID)) return nullptr;
    TY_Quarvo* referenced = nullptr;
    TY_Quarvo* detail = nullptr;
    if (QView_ConfigElementReference(Config, referenced, detail)) {
        // Another element's configuration is none of this one's business.
        if (referenced != this) return nullptr;
        if (!detail) return seq->ParameterAchse()->Skala();
        // The series must still be one of the element's.
        TYClass_DataSeqSeries* series = Series();
        for (int i = 0; series && i < series->SerieCount(); ++i)
            if (series->Serie(i) == detail) return series->Serie(i)->ParamAxisSerie();
        return nullptr;
    }
    const QString reference = Config->GetPVString(kQVCRangeElementName);
    const QString element = GetUserClassName();
    // The element itself: the main value axis.
    if (reference == element) return seq->ParameterAchse()->Skala();
    // One of its series; a series deleted since resolves to nothing.
    TYClass_DataSeqSeries* series = Series();
    for (int i = 0; series && i < series->SerieCount(); ++i)
        if (reference == QViewSerieReferenceName(element, *series->Serie(i)))
            return series->Serie(i)->ParamAxisSerie();
    return nullptr;
}

bool TYClass_DrawDataSequence::QView_PrepareConfigClass(TY_Quarvo* Config)
{
    const TYClass_ValueAxisParams* axis = QView_ResolveRangeAxis(Config);
    if (!axis) return false;
    Config->SetPVReal(kQVCRangeUserFrom, axis->UserVon());
    Config->SetPVReal(kQVCRangeUserTo, axis->UserBis());
    return true;
}

void TYClass_DrawDataSequence::QView_DoPropChange(TY_Quarvo* Config)
{
    TYClass_ValueAxisParams* axis = QView_ResolveRangeAxis(Config);
    if (!axis) return;
    axis->SetUserRange(true);
    axis->SetUserVon(Config->GetPVReal(kQVCRangeUserFrom));
    axis->SetUserBis(Config->GetPVReal(kQVCRangeUserTo));
    ParamAxisChange();
    SetGraphBad();
    CreateElementPicturesCalcDrawDC();
    if (IQuarvoGraphic* graphic = GetGraphic()) graphic->RequestRedraw();
}

bool TYClass_DrawDataSequence::QView_HasQVSelectors() const
{
    return Series() && Series()->HasQVSelectors();
}

bool TYClass_DrawDataSequence::QView_AddQVSelectors(TQuarvoTextList& List) const
{
    QList<QPair<QString, TYClass_Selector*>> selectors;
    if (!Series() || !Series()->HasQVSelectors(&selectors)) return false;
    for (const auto& selector : std::as_const(selectors))
        List.append({selector.first, selector.second});
    return true;
}

bool TYClass_DrawDataSequence::QView_HasQVSelectors(QStringList& List) const
{
    QList<QPair<QString, TYClass_Selector*>> selectors;
    if (!Series() || !Series()->HasQVSelectors(&selectors)) return false;
    for (const auto& selector : std::as_const(selectors))
        List << selector.first;
    return true;
}

bool TYClass_DrawDataSequence::QView_SelectorParamChange(const QString& SelectorName, const QString& Param)
{
    return Series() && Series()->HasChangedQVSelectors(SelectorName, Param);
}
