/*
 * Edits a label's texts, alignment, border, colour, field name and position.
 * SetPropertyClassObject binds the label and hands its texts and its position to two sub-frames;
 * FillEdits then loads those sub-frames and the frame's own widgets, so binding has to come first.
 * The handlers write to the label or to its font and do nothing while FInSetup is set. The three
 * combo boxes also report code 201 after each change.
 */
#include "ui/model/FRM_MaskItem_Label.h"

#include "core/TY_Resources.h"
#include "foundation/config/TYClass_LocalizeStrings.h"
#include "foundation/graphics/TYClass_Font.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "model/objecttypes/TYClass_Mask.h"
#include "model/objecttypes/TYClass_MaskItems.h"
#include "ui/model/FRM_LocalizeStrings.h"
#include "ui/model/FRM_MaskItems.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPixmap>
#include <QVBoxLayout>

QUARVO_FRAME_IMPL(TYFRM_MaskItem_Label)

namespace {

// The font's alignment word: left 0, centre 6 (bits 1 and 2), right 2 (bit 1).
constexpr quint16 kAlignments[] = {0, 6, 2};

// Stored colours are 0x00BBGGRR.
QColor StoredToColor(quint32 Value)
{
    // Red sits in the lowest byte: 0x000080 gives red 128, green 0 and blue 0, which is named
    // #800000.
    return QColor(int(Value & 0xFF), int((Value >> 8) & 0xFF), int((Value >> 16) & 0xFF));
}

// The stored number becomes the item's data, which findData searches and the colour handler writes
// back; the visible name is for reading only.
void AddColour(QComboBox& Box, quint32 Stored)
{
    QPixmap swatch(16, 12);
    swatch.fill(StoredToColor(Stored));
    Box.addItem(QIcon(swatch), StoredToColor(Stored).name(), Stored);
}

}  // namespace

TYFRM_MaskItem_Label::TYFRM_MaskItem_Label(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    FSubFrameLoc = CreatePropertySubFrame(TYFRM_LocalizeStrings::QFrameClass, this, this,
                                          QStringLiteral("SubFrameLoc"), 0, 0);
    FSubFrameLoc->setMinimumHeight(160);
    layout->addWidget(FSubFrameLoc);
    auto* form = new QFormLayout;
    form->setContentsMargins(6, 4, 6, 6);
    FCBAlign = new QComboBox(this);
    FCBAlign->setObjectName(QStringLiteral("CBAlign"));
    // The order has to follow kAlignments, since the index of the chosen item picks the word to
    // store: the second item writes 6.
    FCBAlign->addItems({GetResString(1017), GetResString(1018), GetResString(1019)});
    FCBBorder = new QComboBox(this);
    FCBBorder->setObjectName(QStringLiteral("CBBorder"));
    // The index itself is stored as the border value, so moving an item would change the meaning
    // of saved labels.
    FCBBorder->addItems({GetResString(1810), GetResString(4644), GetResString(4647)});
    FColorBox = new QComboBox(this);
    FColorBox->setObjectName(QStringLiteral("ColorBox"));
    FTbxFieldDef = new QLineEdit(this);
    FTbxFieldDef->setObjectName(QStringLiteral("tbx_FieldDef"));
    form->addRow(GetResStringColon(1168), FCBAlign);
    form->addRow(GetResStringColon(1030), FCBBorder);
    form->addRow(GetResStringColon(1024), FColorBox);
    form->addRow(GetResStringColon(3470), FTbxFieldDef);
    layout->addLayout(form);
    FSubFramePosition = CreatePropertySubFrame(TYFRM_MaskItem_Position::QFrameClass, this, this,
                                               QStringLiteral("SubFramePosition"), 0, 0);
    FSubFramePosition->setMinimumHeight(70);
    layout->addWidget(FSubFramePosition);
    layout->addStretch();
    resize(420, 370);

    connect(FCBAlign, &QComboBox::currentIndexChanged, this, [this](int Index) {
        TYClass_MaskItem_Label* label = Label();
        // The bounds guard the read of kAlignments; a combo box reports -1 when it has no current
        // item.
        if (FInSetup || !label || !label->Font() || Index < 0 || Index > 2) return;
        label->Font()->SetTextAlign(kAlignments[Index]);
        PropertyChange(201);
    });
    connect(FCBBorder, &QComboBox::currentIndexChanged, this, [this](int Index) {
        TYClass_MaskItem_Label* label = Label();
        if (FInSetup || !label || Index < 0) return;
        label->SetBorder(quint8(Index));
        PropertyChange(201);
    });
    connect(FColorBox, &QComboBox::currentIndexChanged, this, [this](int Index) {
        TYClass_MaskItem_Label* label = Label();
        if (FInSetup || !label || !label->Font() || Index < 0) return;
        label->Font()->SetFontColor(FColorBox->itemData(Index).toUInt());
        PropertyChange(201);
    });
    // The field name is written without a change report.
    connect(FTbxFieldDef, &QLineEdit::textChanged, this, [this](const QString& Text) {
        if (FInSetup || !Label()) return;
        Label()->SetField_Name(Text.trimmed());
    });
}

TYClass_MaskItem_Label* TYFRM_MaskItem_Label::Label() const
{
    return QuarvoCast<TYClass_MaskItem_Label>(GetPropertyClassObject());
}

void TYFRM_MaskItem_Label::SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler)
{
    // The base call comes first because Label() reads the object it stores.
    TY3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    TYClass_MaskItem_Label* label = Label();
    FSubFrameLoc->SetPropertyClassObject(label ? label->LabelLocalizeStrings() : nullptr,
                                         AParentFrameHandler);
    // A label of a generated mask (a mask header's) has no position to edit.
    const bool onPage = label && label->GetParentClass(TYClass_MaskPage::QClass);
    // Away from a page the position frame is bound to null and hidden, which lets FillEdits set it
    // up without a further test.
    FSubFramePosition->SetPropertyClassObject(onPage ? label->GetPosition() : nullptr, AParentFrameHandler);
    FSubFramePosition->setVisible(onPage);
}

void TYFRM_MaskItem_Label::FillEdits()
{
    FSubFrameLoc->SetupEdits();
    FSubFramePosition->SetupEdits();
    const TYClass_MaskItem_Label* label = Label();
    // Emptied at each load, so an extra colour added for the previous label does not stay in the
    // list.
    FColorBox->clear();
    // The standard colours of the palette, and the label's own when it is none of them.
    for (const quint32 c :
         {0x000000u, 0x000080u, 0x008000u, 0x008080u, 0x800000u, 0x800080u, 0x808000u, 0x808080u, 0xC0C0C0u,
          0x0000FFu, 0x00FF00u, 0x00FFFFu, 0xFF0000u, 0xFF00FFu, 0xFFFF00u, 0xFFFFFFu})
        AddColour(*FColorBox, c);
    if (!label) return;
    const TYClass_Font* font = label->Font();
    const quint16 align = font ? font->TextAlign() : 0;
    // Centre is tested before right because 6 contains the bit of 2 as well: 6 selects item 1, 2
    // selects item 2, and 0 or 4 selects item 0.
    FCBAlign->setCurrentIndex((align & 6) == 6 ? 1 : (align & 2) ? 2 : 0);
    // A border above 2 has no item and shows as the first one; the stored value stays until the
    // user picks another.
    FCBBorder->setCurrentIndex(label->Border() <= 2 ? label->Border() : 0);
    const quint32 colour = font ? font->FontColor() : 0;
    // A colour outside the 16 standard ones, such as 0x123456, gives -1 here and is appended at
    // index 16.
    int at = FColorBox->findData(colour);
    if (at < 0) {
        AddColour(*FColorBox, colour);
        at = FColorBox->count() - 1;
    }
    FColorBox->setCurrentIndex(at);
    FTbxFieldDef->setText(label->Field_Name());
}
