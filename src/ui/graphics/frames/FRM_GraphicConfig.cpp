/*
 * Ties controls to object properties by means of tables, so that most frames here need only a
 * table and a constructor. Each table row names a control, a property ident, a value kind and a
 * change code. ConnectBindings hooks up the controls, FillEdits loads them from the object, and
 * BindingChanged writes a changed control back, calls AfterBindingChange and then posts the code.
 * A derived constructor must create and name its controls before it calls ConnectBindings. The
 * derived frames add what a table can't express, such as a parameter memo or pushing options on to
 * a live layer.
 */
#include "ui/graphics/frames/FRM_GraphicConfig.h"

#include "core/TY_ValueLists.h"
#include "foundation/graphics/Quarvo_GraphicChangeCodes.h"
#include "foundation/helpers/Quarvo_Text.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "graphics/document/TYClass_EmbeddedLayouts.h"
#include "graphics/document/TYClass_Graphic.h"
#include "graphics/document/TYClass_GraphicExtConfig.h"
#include "graphics/document/TYClass_Layers.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/edits/TQuarvoEdit.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"
#include "ui/framework/frames/Y3SimpleFrames.h"
#include "ui/graphics/frames/FRM_GrfFrameParts.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {
// The "Months" item of the time-unit lists (the unit's ordinal).
constexpr int kGrfMonthsItem = 3;
}  // namespace

namespace {

// The class ID of a layout list: a graphic inside one has no snippets.
constexpr quint16 kLayoutListClassID = 202;

// The first entry of a row must equal the object name given to the control in the frame's
// constructor, since BoundControl finds it by that name. The last entry is the change code posted
// after a write.
const TGrfBinding kExtConfigBindings[] = {
    {"cbx_Portal", 1, TGrfBindKind::Boolean, 0, TGrfBindTrim::None, 292},
    {"cbx_Overview", 4, TGrfBindKind::Boolean, 0, TGrfBindTrim::None, 293},
    {"cbx_Snippets", 6, TGrfBindKind::Boolean, 0, TGrfBindTrim::None, 301},
};

// The rows share property 1 and differ only in their bit, so a write by one check box must leave
// the bits of the others alone; BindingChanged does this with a mask.
const TGrfBinding kEmbeddedLayoutLayerBindings[] = {
    {"cbx_Visible", 1, TGrfBindKind::OptionBit, TYClass_EmbeddedLayoutLayer::elo_LayerVisible,
     TGrfBindTrim::None, 271},
    {"cbx_Screen", 1, TGrfBindKind::OptionBit, TYClass_EmbeddedLayoutLayer::elo_LayerScreen,
     TGrfBindTrim::None, 271},
    {"cbx_Printer", 1, TGrfBindKind::OptionBit, TYClass_EmbeddedLayoutLayer::elo_LayerPrinter,
     TGrfBindTrim::None, 271},
    {"cbx_QuickSetting", 1, TGrfBindKind::OptionBit, TYClass_EmbeddedLayoutLayer::elo_LayerQuickSetting,
     TGrfBindTrim::None, 271},
};

const TGrfBinding kReportHeaderBindings[] = {
    {"cbx_DrawHeader", 1, TGrfBindKind::Boolean, 0, TGrfBindTrim::None, 202},
    {"cbx_RepeatHeader", 2, TGrfBindKind::Boolean, 0, TGrfBindTrim::None, 202},
    {"cbx_HeaderWithoutData", 6, TGrfBindKind::Boolean, 0, TGrfBindTrim::None, 202},
};

}  // namespace

// The span is a view of a table with static lifetime. That matters because the frames keep the
// span, and their signal handlers keep references to single rows.
std::span<const TGrfBinding> GrfExtConfigBindings()
{
    return kExtConfigBindings;
}

std::span<const TGrfBinding> GrfEmbeddedLayoutLayerBindings()
{
    return kEmbeddedLayoutLayerBindings;
}

std::span<const TGrfBinding> GrfReportHeaderBindings()
{
    return kReportHeaderBindings;
}

// None falls out of the switch and returns the text unchanged.
QString GrfBindTrimmed(const QString& Text, TGrfBindTrim Trim)
{
    switch (Trim) {
    case TGrfBindTrim::Both: return Text.trimmed();
    case TGrfBindTrim::Right: return TrimRight(Text);
    case TGrfBindTrim::None: break;
    }
    return Text;
}

// Turns a stored integer into the number shown, cutting surplus decimals toward zero instead of
// rounding. With Scale 100 and Decimals 1, a stored 1234 becomes 12.34, then 123.4, cut to 123,
// and shows as 12.3; -1234 shows as -12.3.
double GrfBindScaledShown(qint64 Stored, int Scale, int Decimals)
{
    const double places = std::pow(10.0, Decimals);
    return std::trunc(double(Stored) / Scale * places) / places;
}

// The way back: 12.3 with Scale 100 gives 1230. Under the default rounding mode halves go to the
// even neighbour, so 0.25 with Scale 10 gives 2. Infinity and NaN give 0, and the clamp keeps the
// value where a double holds whole numbers exactly and the conversion to qint64 is defined.
qint64 GrfBindScaledStored(double Shown, int Scale)
{
    const double v = std::nearbyint(Shown * Scale);
    return std::isfinite(v) ? qint64(std::clamp(v, -9.0e15, 9.0e15)) : 0;
}

QString GrfBindCrText(const QString& Shown)
{
    QString text = TrimRight(Shown);
    // Pairs must go first. If single line feeds were replaced first, "a\r\nb" would become
    // "a\r\rb", with an extra empty line, instead of "a\rb".
    text.replace(QLatin1String("\r\n"), QLatin1String("\r"));
    text.replace(QLatin1Char('\n'), QLatin1Char('\r'));
    return text;
}

// ---- TYFRM_GrfBoundFrame

TYFRM_GrfBoundFrame::TYFRM_GrfBoundFrame(std::span<const TGrfBinding> Bindings, QWidget* Parent)
    : TY3PropertyFrame(Parent), FBindings(Bindings)
{
}

// Qt deletes the child widgets in the QWidget base destructor, after this class's part is gone. A
// line edit that loses focus then can still emit editingFinished, which would call BindingChanged
// on a half-destroyed frame. Only connections to this frame are cut.
TYFRM_GrfBoundFrame::~TYFRM_GrfBoundFrame()
{
    for (QLineEdit* edit : findChildren<QLineEdit*>())
        QObject::disconnect(edit, nullptr, this, nullptr);
}

// Searches all levels below the frame, so the control may sit inside a panel. Names have to be
// unique within the frame; the result is null when none matches.
QWidget* TYFRM_GrfBoundFrame::BoundControl(const TGrfBinding& Binding) const
{
    return findChild<QWidget*>(QString::fromLatin1(Binding.Control));
}

// Call it once, at the end of control creation in the derived constructor: a second call would
// connect the signals twice and write each change twice. The handlers capture the row by
// reference, so the table must outlive the frame.
void TYFRM_GrfBoundFrame::ConnectBindings()
{
    for (const TGrfBinding& b : FBindings) {
        QWidget* control = BoundControl(b);
        // A row without its control is a fault of the frame's design.
        Q_ASSERT(control);
        if (auto* box = qobject_cast<QCheckBox*>(control))
            connect(box, &QCheckBox::toggled, this, [this, &b] { BindingChanged(b); });
        else if (auto* radio = qobject_cast<QRadioButton*>(control))
            // Only the button turned on writes; the one turned off is silent.
            connect(radio, &QRadioButton::toggled, this, [this, &b](bool On) {
                if (On) BindingChanged(b);
            });
        else if (auto* edit = qobject_cast<QLineEdit*>(control))
            // A text whose change recomputes the element is written once, when
            // the user is done with it, not per keystroke.
            if (b.Kind == TGrfBindKind::CommitText)
                connect(edit, &QLineEdit::editingFinished, this, [this, &b] { BindingChanged(b); });
            else
                connect(edit, &QLineEdit::textChanged, this, [this, &b] { BindingChanged(b); });
        else if (auto* spin = qobject_cast<TQuarvoSpinEdit*>(control))
            GrfOnSpinChange(spin, this, [this, &b] { BindingChanged(b); });
        else if (auto* list = qobject_cast<QComboBox*>(control))
            connect(list, &QComboBox::currentIndexChanged, this, [this, &b] { BindingChanged(b); });
        else if (auto* memo = qobject_cast<QPlainTextEdit*>(control))
            connect(memo, &QPlainTextEdit::textChanged, this, [this, &b] { BindingChanged(b); });
    }
}

// Loads each bound control according to its row's kind. A control of a different class than the
// kind expects is skipped silently. Setting values fires the change signals too, and
// BindingChanged ignores them while FInSetup is set.
void TYFRM_GrfBoundFrame::FillEdits()
{
    if (!FPropQuarvo) return;
    for (const TGrfBinding& b : FBindings) {
        QWidget* control = BoundControl(b);
        switch (b.Kind) {
        case TGrfBindKind::Boolean:
            if (auto* box = qobject_cast<QCheckBox*>(control))
                box->setChecked(FPropQuarvo->GetPVBoolean(b.Ident));
            break;
        case TGrfBindKind::OptionBit:
            // The cast to unsigned keeps the sign bit from being smeared in by the shift. With a
            // stored 6 (binary 110), bit 2 gives 1 and checks the box, and bit 3 gives 0.
            if (auto* box = qobject_cast<QCheckBox*>(control))
                box->setChecked((quint32(FPropQuarvo->GetPVInt32(b.Ident)) >> b.Bit) & 1u);
            break;
        case TGrfBindKind::Text:
        case TGrfBindKind::CommitText:
            if (auto* edit = qobject_cast<QLineEdit*>(control))
                edit->setText(FPropQuarvo->GetPVString(b.Ident));
            break;
        case TGrfBindKind::IntSpin:
            if (auto* spin = qobject_cast<TQuarvoSpinEdit*>(control))
                spin->SetValue(double(FPropQuarvo->GetPVInt64(b.Ident)));
            break;
        case TGrfBindKind::RealSpin:
            if (auto* spin = qobject_cast<TQuarvoSpinEdit*>(control))
                spin->SetValue(FPropQuarvo->GetPVReal(b.Ident));
            break;
        case TGrfBindKind::ByteSpin:
            if (auto* spin = qobject_cast<TQuarvoSpinEdit*>(control))
                spin->SetValue(FPropQuarvo->GetPVByte(b.Ident));
            break;
        case TGrfBindKind::InvertedBoolean:
            if (auto* box = qobject_cast<QCheckBox*>(control))
                box->setChecked(!FPropQuarvo->GetPVBoolean(b.Ident));
            break;
        case TGrfBindKind::ByteCheck:
            // Only the value 1 counts as checked; a stored 2 shows unchecked and stays stored
            // until the user toggles the box.
            if (auto* box = qobject_cast<QCheckBox*>(control))
                box->setChecked(FPropQuarvo->GetPVByte(b.Ident) == 1);
            break;
        case TGrfBindKind::TenthsSpin:
        case TGrfBindKind::HundredthsSpin:
            if (auto* spin = qobject_cast<TQuarvoSpinEdit*>(control))
                spin->SetValue(GrfBindScaledShown(FPropQuarvo->GetPVInt32(b.Ident),
                                                  b.Kind == TGrfBindKind::TenthsSpin ? 10 : 100,
                                                  spin->FloatDecimals()));
            break;
        case TGrfBindKind::BracketKey:
            if (auto* list = qobject_cast<QComboBox*>(control)) {
                // Items carry their key in brackets, so the key "k1" selects an item such as "Name
                // [k1]". A key the list lacks is added as "[k1]"; otherwise the box would show no
                // selection and hide what is stored. An empty key is never added and may leave
                // nothing selected.
                const QString key = FPropQuarvo->GetPVString(b.Ident);
                int found = -1;
                for (int i = 0; i < list->count() && found < 0; ++i)
                    if (ExtractEnclosed(list->itemText(i), QLatin1Char('['), QLatin1Char(']')) == key)
                        found = i;
                if (found < 0 && !key.isEmpty()) {
                    list->addItem(QLatin1Char('[') + key + QLatin1Char(']'));
                    found = list->count() - 1;
                }
                list->setCurrentIndex(found);
            }
            break;
        case TGrfBindKind::CrMemo:
            if (auto* memo = qobject_cast<QPlainTextEdit*>(control))
                memo->setPlainText(FPropQuarvo->GetPVString(b.Ident));
            break;
        case TGrfBindKind::RadioValue:
            if (auto* radio = qobject_cast<QRadioButton*>(control)) {
                // Auto-exclusive buttons uncheck only with the exclusion off,
                // so that a value no button has shows none checked.
                const bool exclusive = radio->autoExclusive();
                radio->setAutoExclusive(false);
                // For this kind Bit is not a bit position but the byte value the button stands
                // for.
                radio->setChecked(FPropQuarvo->GetPVByte(b.Ident) == b.Bit);
                radio->setAutoExclusive(exclusive);
            }
            break;
        case TGrfBindKind::ValueList:
            // findData returns -1 for a value the list lacks, which leaves the box without a
            // selection and the stored value untouched.
            if (auto* list = qobject_cast<QComboBox*>(control))
                list->setCurrentIndex(list->findData(int(FPropQuarvo->GetPVByte(b.Ident))));
            break;
        case TGrfBindKind::TimeUnit:
            if (auto* list = qobject_cast<QComboBox*>(control)) {
                // An index the list lacks would leave no selection, not "Months".
                const int stored = FPropQuarvo->GetPVByte(b.Ident);
                list->setCurrentIndex(stored < list->count() ? stored : kGrfMonthsItem);
            }
            break;
        }
    }
}

// Writes one control's value to the object, lets the derived frame react, then posts the change. A
// case that leaves with return stores nothing and skips both later steps. The controls are cast
// without a check, so the kind in a row must fit the class of its control.
void TYFRM_GrfBoundFrame::BindingChanged(const TGrfBinding& Binding)
{
    if (FInSetup || !FPropQuarvo) return;
    QWidget* control = BoundControl(Binding);
    // Has to be read before the switch writes; rows without a code compare it afterwards to see
    // whether anything changed.
    const TY_Variant before = FPropQuarvo->GetPropertyValueVariant(Binding.Ident);
    switch (Binding.Kind) {
    case TGrfBindKind::Boolean:
        FPropQuarvo->SetPropertyValue(Binding.Ident, static_cast<QCheckBox*>(control)->isChecked());
        break;
    case TGrfBindKind::OptionBit: {
        // Reads the whole value, changes one bit and writes it back, so the other options survive.
        // From 6, turning bit 0 on gives 7, and turning bit 1 off gives 4.
        quint32 value = quint32(FPropQuarvo->GetPVInt32(Binding.Ident));
        const quint32 mask = 1u << Binding.Bit;
        value = static_cast<QCheckBox*>(control)->isChecked() ? (value | mask) : (value & ~mask);
        FPropQuarvo->SetPVInt32(Binding.Ident, qint32(value));
        break;
    }
    case TGrfBindKind::Text:
        FPropQuarvo->SetPropertyValue(Binding.Ident,
                                      GrfBindTrimmed(static_cast<QLineEdit*>(control)->text(), Binding.Trim));
        break;
    case TGrfBindKind::CommitText: {
        // Only a text the user changed counts: leaving a field is no change.
        auto* edit = static_cast<QLineEdit*>(control);
        // Qt sets this flag on user input and clears it on setText, so text loaded by FillEdits
        // doesn't count. It is cleared below by hand, so that leaving the field a second time
        // writes nothing.
        if (!edit->isModified()) return;
        edit->setModified(false);
        const QString text = GrfBindTrimmed(edit->text(), Binding.Trim);
        // Leaving a field unchanged is no change: nothing is posted.
        if (text == FPropQuarvo->GetPVString(Binding.Ident)) return;
        FPropQuarvo->SetPropertyValue(Binding.Ident, text);
        break;
    }
    case TGrfBindKind::IntSpin: {
        auto* spin = static_cast<TQuarvoSpinEdit*>(control);
        const double v = std::nearbyint(spin->CheckedValue());
        // The same limits as in GrfBindScaledStored: a value that isn't finite becomes 0, and the
        // clamp makes the conversion to qint64 well defined.
        FPropQuarvo->SetPVInt64(Binding.Ident, std::isfinite(v) ? qint64(std::clamp(v, -9.0e15, 9.0e15)) : 0);
        break;
    }
    case TGrfBindKind::RealSpin: {
        const double v = static_cast<TQuarvoSpinEdit*>(control)->CheckedValue();
        // Infinity or NaN keeps the old stored value and posts no change.
        if (!std::isfinite(v)) return;
        FPropQuarvo->SetPVReal(Binding.Ident, v);
        break;
    }
    case TGrfBindKind::ByteSpin: {
        auto* spin = static_cast<TQuarvoSpinEdit*>(control);
        double v = std::nearbyint(spin->CheckedValue());
        // This test must precede the clamp, which would let NaN through to the byte conversion.
        // The limits are the overlap of the control's range and 0 to 255: with a range of -5 to
        // 300, an entry of 270 is stored as 255. The two ranges must overlap, because std::clamp
        // needs a lower limit no greater than the upper one.
        if (!std::isfinite(v)) v = spin->MinValue();
        v = std::clamp(v, std::max(0.0, spin->MinValue()), std::min(255.0, spin->MaxValue()));
        FPropQuarvo->SetPVByte(Binding.Ident, quint8(v));
        break;
    }
    case TGrfBindKind::InvertedBoolean:
        FPropQuarvo->SetPropertyValue(Binding.Ident, !static_cast<QCheckBox*>(control)->isChecked());
        break;
    case TGrfBindKind::ByteCheck:
        FPropQuarvo->SetPVByte(Binding.Ident, static_cast<QCheckBox*>(control)->isChecked() ? 1 : 0);
        break;
    case TGrfBindKind::TenthsSpin:
    case TGrfBindKind::HundredthsSpin: {
        auto* spin = static_cast<TQuarvoSpinEdit*>(control);
        const int scale = Binding.Kind == TGrfBindKind::TenthsSpin ? 10 : 100;
        // The scaled value is clamped as a 64-bit number before it is narrowed. In hundredths,
        // 30000000 scales to 3000000000 and is stored as 2147483647 instead of wrapping to a
        // negative number.
        FPropQuarvo->SetPVInt32(Binding.Ident,
                                qint32(std::clamp<qint64>(GrfBindScaledStored(spin->CheckedValue(), scale),
                                                          INT32_MIN, INT32_MAX)));
        break;
    }
    case TGrfBindKind::BracketKey:
        // Stores just the key between the brackets: choosing "Name [k1]" writes "k1", the form
        // FillEdits compares with.
        FPropQuarvo->SetPropertyValue(Binding.Ident,
                                      ExtractEnclosed(static_cast<QComboBox*>(control)->currentText(),
                                                      QLatin1Char('['), QLatin1Char(']'))
                                          .trimmed());
        break;
    case TGrfBindKind::CrMemo:
        FPropQuarvo->SetPropertyValue(Binding.Ident,
                                      GrfBindCrText(static_cast<QPlainTextEdit*>(control)->toPlainText()));
        break;
    // The button isn't read, since only one being turned on gets here; the row supplies its value.
    case TGrfBindKind::RadioValue: FPropQuarvo->SetPVByte(Binding.Ident, Binding.Bit); break;
    case TGrfBindKind::ValueList: {
        const auto* list = static_cast<QComboBox*>(control);
        const QVariant v = list->currentData();
        // Here Bit is the fallback byte, written when nothing is selected or the item carries no
        // data.
        FPropQuarvo->SetPVByte(Binding.Ident,
                               list->currentIndex() >= 0 && v.isValid() ? quint8(v.toInt()) : Binding.Bit);
        break;
    }
    case TGrfBindKind::TimeUnit: {
        const int i = static_cast<QComboBox*>(control)->currentIndex();
        // Only 0 to 4 can be stored; no selection (-1) or a higher index is written as 3, the
        // months item.
        FPropQuarvo->SetPVByte(Binding.Ident, quint8(i >= 0 && i <= 4 ? i : kGrfMonthsItem));
        break;
    }
    }
    // Runs after the write but before the code is posted, so whatever reacts to the code finds the
    // dependent nodes or layers already updated.
    AfterBindingChange(Binding);
    // A row with a code posts it even if the value stayed the same; only rows with code 0 are
    // compared with the earlier value.
    if (Binding.Code != 0)
        PropertyChange(Binding.Code);
    else if (!(FPropQuarvo->GetPropertyValueVariant(Binding.Ident) == before))
        // A row without a code of its own still marks the document changed:
        // without a code the change would be lost on closing.
        PropertyChange(GrfChange::Modified);
}

// ---- TYFRM_GraphicExtConfig

QUARVO_FRAME_IMPL(TYFRM_GraphicExtConfig)

TYFRM_GraphicExtConfig::TYFRM_GraphicExtConfig(QWidget* Parent)
    : TYFRM_GrfBoundFrame(GrfExtConfigBindings(), Parent)
{
    FAlignClient = true;
    TQuarvoPanel* panel = CreateFramePanel(this, 320, 250);
    cbx_Portal = GrfCheck(panel, "cbx_Portal", QRect(8, 8, 304, 20), GetResString(5914));
    cbx_Overview = GrfCheck(panel, "cbx_Overview", QRect(8, 32, 304, 20), GetResString(8876));
    cbx_Snippets =
        GrfCheck(panel, "cbx_Snippets", QRect(8, 56, 304, 20), QStringLiteral("Use layout snippets"));
    LBParams = GrfLabel(panel, "LBParams", QRect(8, 86, 304, 16), GetResString(5912) + QLatin1Char(':'));
    MemoParams = new TQuarvoMemo(panel);
    MemoParams->setObjectName(QStringLiteral("MemoParams"));
    MemoParams->setGeometry(8, 104, 304, 138);
    // Must follow the creation of the check boxes. MemoParams has no table row, so it gets its own
    // handler below.
    ConnectBindings();
    connect(MemoParams, &QPlainTextEdit::textChanged, this, [this] { MemoParamsChange(); });
}

void TYFRM_GraphicExtConfig::FillEdits()
{
    // The base class fills the table-bound boxes; the remaining steps cover what the table doesn't
    // know.
    TYFRM_GrfBoundFrame::FillEdits();
    auto* config = dynamic_cast<TYClass_GraphicExtConfig*>(FPropQuarvo);
    if (!config) return;
    // A graphic of a layout list (inside one or held by reference) uses
    // the list's snippets, never its own.
    auto* graphic = static_cast<TYClass_Graphic*>(config->GetParentClass(TYClass_Graphic::QClass));
    // With an owning graphic the graphic itself decides, which also covers one held by reference.
    // Without one, only the chain of parents can be searched for a layout list. Hiding the box
    // leaves the stored switch as it is.
    const bool inList = graphic ? graphic->IsInLayoutList() : config->HasAsParent(kLayoutListClassID);
    cbx_Snippets->setVisible(!inList);
    // One line per parameter, without the empty line a final break would show.
    QString lines = config->GraphicExtParameters()->Text();
    // Pairs become single line feeds first, so that one chop removes a whole final break:
    // "a=1\r\nb=2\r\n" is shown as "a=1\nb=2". Further empty lines at the end stay.
    lines.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    if (lines.endsWith(QLatin1Char('\n'))) lines.chop(1);
    MemoParams->setPlainText(lines);
}

void TYFRM_GraphicExtConfig::AfterBindingChange(const TGrfBinding& /*Binding*/)
{
    // Each switch adds or removes a child node (portal, overview, snippets).
    FPropQuarvo->TreeViewUI_RefreshChildNodes(false);
}

void TYFRM_GraphicExtConfig::MemoParamsChange()
{
    if (FInSetup) return;
    auto* config = dynamic_cast<TYClass_GraphicExtConfig*>(FPropQuarvo);
    if (!config) return;
    // Replaces the whole parameter list with the memo's text on each change. Blanks and breaks
    // around the text are dropped, while empty lines inside it are kept.
    config->GraphicExtParameters()->SetText(MemoParams->toPlainText().trimmed());
    PropertyChange(GrfChange::Modified);
}

// ---- TYFRM_EmbeddedLayoutLayer

QUARVO_FRAME_IMPL(TYFRM_EmbeddedLayoutLayer)

TYFRM_EmbeddedLayoutLayer::TYFRM_EmbeddedLayoutLayer(QWidget* Parent)
    : TYFRM_GrfBoundFrame(GrfEmbeddedLayoutLayerBindings(), Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, 320, 104);
    cbx_Visible = GrfCheck(panel, "cbx_Visible", QRect(8, 8, 304, 20), GetResString(5938));
    cbx_Screen = GrfCheck(panel, "cbx_Screen", QRect(8, 32, 304, 20), QStringLiteral("Screen presentation"));
    cbx_Printer = GrfCheck(panel, "cbx_Printer", QRect(8, 56, 304, 20), QStringLiteral("Print out"));
    cbx_QuickSetting = GrfCheck(panel, "cbx_QuickSetting", QRect(8, 80, 304, 20), GetResString(3623));
    ConnectBindings();
}

// Looks up the owning graphic and embedded layout once per object, for SnippetLayer to use later.
// Both pointers are cleared first, so a null property can't leave those of the previous object
// behind. The frame doesn't own them.
void TYFRM_EmbeddedLayoutLayer::SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler)
{
    TYFRM_GrfBoundFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    FGraphic = nullptr;
    FSnippet = nullptr;
    if (!AProperty) return;
    FGraphic = static_cast<TYClass_Graphic*>(AProperty->GetParentClass(TYClass_Graphic::QClass));
    FSnippet =
        static_cast<TYClass_EmbeddedLayout*>(AProperty->GetParentClass(TYClass_EmbeddedLayout::QClass));
}

// Finds the graphic's layer that matches the embedded layout's current layer number. Null means
// that an owner is missing or the number is negative, so callers must test the result.
TYClass_Layer* TYFRM_EmbeddedLayoutLayer::SnippetLayer() const
{
    if (!FGraphic || !FSnippet || FSnippet->CurrentLayerNumber < 0) return nullptr;
    return FGraphic->GraphicLayers()->Layers()->ByNumber(FSnippet->CurrentLayerNumber);
}

// Copies the options to the live layer, so the graphic follows the check boxes. All four are
// copied whichever box changed. Without a matching layer the options are still stored in the
// object; only this copy is skipped.
void TYFRM_EmbeddedLayoutLayer::AfterBindingChange(const TGrfBinding& /*Binding*/)
{
    auto* options = dynamic_cast<TYClass_EmbeddedLayoutLayer*>(FPropQuarvo);
    TYClass_Layer* layer = SnippetLayer();
    if (!options || !layer) return;
    layer->SetVisible(options->LayerVisible());
    // The layer keeps the opposite sense: "Screen presentation" checked means NoScreen is false.
    // The printer option works the same way.
    layer->SetNoScreen(!options->LayerScreen());
    layer->SetNoPrinter(!options->LayerPrinter());
    layer->SetOption(TYClass_Layer::lo_QuickSetting, options->LayerQuickSetting());
}

// ---- TYFRM_YReportHeader

QUARVO_FRAME_IMPL(TYFRM_YReportHeader)

TYFRM_YReportHeader::TYFRM_YReportHeader(QWidget* Parent)
    : TYFRM_GrfBoundFrame(GrfReportHeaderBindings(), Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, 320, 118);
    cbx_DrawHeader =
        GrfCheck(panel, "cbx_DrawHeader", QRect(8, 8, 304, 20), QStringLiteral("Show column headings"));
    cbx_RepeatHeader =
        GrfCheck(panel, "cbx_RepeatHeader", QRect(8, 32, 304, 20), QStringLiteral("Repeat on each page"));
    cbx_HeaderWithoutData = GrfCheck(panel, "cbx_HeaderWithoutData", QRect(8, 56, 304, 20),
                                     QStringLiteral("Draw if report is empty"));
    LBNote =
        GrfLabel(panel, "LBNote", QRect(8, 82, 304, 30),
                 QStringLiteral("Note: The column headings text are defined in the individual columns."));
    LBNote->setWordWrap(true);
    ConnectBindings();
}

// Sets the boxes to a fixed example state instead of reading an object. The guard is needed
// because setChecked fires toggled, and BindingChanged would otherwise write this state into a
// bound object.
void TYFRM_YReportHeader::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TYFRM_GrfBoundFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    InSetupGuard([&] {
        cbx_DrawHeader->setChecked(true);
        cbx_RepeatHeader->setChecked(true);
        cbx_HeaderWithoutData->setChecked(false);
    });
}

// ---- TYFRM_HintGraphicReadOnly

QUARVO_FRAME_IMPL(TYFRM_HintGraphicReadOnly)

TYFRM_HintGraphicReadOnly::TYFRM_HintGraphicReadOnly(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    // A fixed text only: the frame has no bindings and no FillEdits of its own, so what it shows
    // doesn't depend on the object.
    TQuarvoPanel* panel = CreateFramePanel(this, 320, 40);
    LBHint = new TQuarvoLabel(panel);
    LBHint->setObjectName(QStringLiteral("LBHint"));
    LBHint->setGeometry(8, 8, 304, 24);
    LBHint->setWordWrap(true);
    LBHint->setText(GetResString(3250));
}
