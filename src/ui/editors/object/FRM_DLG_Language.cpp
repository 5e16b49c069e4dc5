/*
 * Lets the user choose the data input language, the standard for the preview and, for an object
 * type with categories, its input category. The two language settings are global: showEvent reads
 * them into the controls and BtOKClick writes them back, while the category waits in
 * SelectedCategory. SelectInputLanguage notes the old values before the dialog runs, compares them
 * afterwards and stores the settings if one of them changed. Cancel leaves the settings and the
 * type untouched.
 */
#include "ui/editors/object/FRM_DLG_Language.h"

#include "foundation/config/QuarvoRegistry.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "foundation/resources/TYClass_StringResources.h"
#include "model/dictionaries/TYClass_TranslationTypes.h"
#include "model/objecttypes/Quarvo_ObjectTypesGlobals.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "model/objecttypes/TYClass_ObjectTypeInputCategories.h"
#include "ui/framework/controls/QuarvoImages.h"
#include "ui/framework/treelist/TQuarvoCxTreeList.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace {

// The text of an item "name [code]": the code; empty without brackets.
QString BracketCode(const QString& Text)
{
    // The last pair of brackets counts, so a name may hold brackets itself: "Soil [old] [12]" has
    // its last "[" at 11 and "]" at 14, and the two characters from 12 on give "12".
    const qsizetype open = Text.lastIndexOf(QLatin1Char('['));
    const qsizetype close = Text.lastIndexOf(QLatin1Char(']'));
    return open >= 0 && close > open ? Text.mid(open + 1, close - open - 1) : QString();
}

// The entries after the first in alphabetical order, the first kept first:
// the list is sorted, its "automatic" or "not selected" entry leads it.
void FillSorted(QComboBox* Box, QStringList Items)
{
    // With two entries there is just one after the first and nothing to sort; the test also keeps
    // begin() + 1 off an empty list. "Automatic", "Sand", "Clay" becomes "Automatic", "Clay",
    // "Sand". As positions change here, the callers find entries by their bracket code, not by
    // index.
    if (Items.size() > 2)
        std::sort(Items.begin() + 1, Items.end(),
                  [](const QString& A, const QString& B) { return A.localeAwareCompare(B) < 0; });
    Box->addItems(Items);
}

// A type whose category the configuration sets uses the system's category:
// the user cannot choose another.
bool UsesSystemCategory(const TYClass_ObjectType& Type)
{
    // Without a configuration the answer is false and the category box stays enabled.
    const TYClass_QuarvoConfig* config = QuarvoConfig();
    return config && !config->ConfigInputCategories()->ObjectTypeInputCategory(Type.Descriptor()).isEmpty();
}

}  // namespace

QString TGRF_Language::LanguageText(TResourceLanguage Language)
{
    // Indexed by the language value, so the order must follow TResourceLanguage from
    // ystr_automatic to ystr_swedish. The bound in the return keeps a higher value from reading
    // past the end; such a language without a resource text gives an empty string.
    static const char* const fallback[] = {"Automatic", "German",  "English", "Dutch",
                                           "French",    "Russian", "Italian", "Portuguese",
                                           "Turkish",   "Spanish", "Polish",  "Swedish"};
    const QString text = GetResString(TYClass_StringResources::GetLanguageNameResourceID(Language));
    return text.isEmpty() && Language <= ystr_swedish ? QString::fromLatin1(fallback[Language]) : text;
}

// Type may be null; the category panel is then hidden. As a popup the window closes on a click
// outside it, which counts as a cancel.
TGRF_Language::TGRF_Language(QWidget* Parent, bool ShowStandard, TYClass_ObjectType* Type)
    : TQuarvoDlgForm(Parent, Qt::Popup | Qt::FramelessWindowHint),
      FLanguagesList(new TQuarvoCxTreeList(this)), FHintPanel(new QWidget(this)),
      FLBHint(new QLabel(FHintPanel)), FNormPanel(new QWidget(this)), FLBNorm(new QLabel(FNormPanel)),
      FCBL_TRC(new QComboBox(FNormPanel)), FCatPanel(new QWidget(this)), FLBCat(new QLabel(FCatPanel)),
      FCBL_Cat(new QComboBox(FCatPanel)), FBtCancel(new QPushButton(this)), FBtOK(new QPushButton(this))
{
    setObjectName(QStringLiteral("FRM_DLG_Language"));
    FLanguagesList->setObjectName(QStringLiteral("LanguagesList"));
    FLanguagesList->SimpleView();
    FLanguagesList->setColumnCount(1);
    FLanguagesList->setHeaderLabels({QStringLiteral("Data collection standard")});
    FLanguagesList->setRootIsDecorated(false);
    FLanguagesList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FLanguagesList->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(FLanguagesList, &QTreeWidget::itemDoubleClicked, this, [this] { BtOKClick(); });
    FHintPanel->setObjectName(QStringLiteral("HintPanel"));
    FLBHint->setObjectName(QStringLiteral("LBHint"));
    FLBHint->setWordWrap(true);
    FLBHint->setText(
        QStringLiteral("In the '%1' settings the current Quarvo user interface language will be used.")
            .arg(LanguageText(ystr_automatic)) +
        QStringLiteral("\r\n\r\n") +
        QStringLiteral(
            " If the chosen language is not available in the mask or data grid, these will be shown "
            "in the available language."));
    FNormPanel->setObjectName(QStringLiteral("NormPanel"));
    FLBNorm->setObjectName(QStringLiteral("LBNorm"));
    FLBNorm->setText(QStringLiteral("Standard - Preview:"));
    FCBL_TRC->setObjectName(QStringLiteral("CBL_TRC"));
    TQuarvoTextList types;
    QuarvoTranslationTypeCatalogue().GetTypeNamesAuto(types);
    QStringList typeTexts;
    for (const TQuarvoTextItem& t : types)
        typeTexts << t.Text;
    FillSorted(FCBL_TRC, typeTexts);
    FCatPanel->setObjectName(QStringLiteral("CatPanel"));
    FLBCat->setObjectName(QStringLiteral("LBCat"));
    FLBCat->setText(QStringLiteral("Data collection category:"));
    FCBL_Cat->setObjectName(QStringLiteral("CBL_Cat"));
    // The order of the tests matters: the type and its category list may each be null. If this is
    // false, SelectedCategory is not touched and no change of category can be found later.
    const bool categories = Type && Type->InputCategories() && Type->InputCategories()->Count() > 0;
    if (categories) {
        QStringList names;
        Type->GetCategoriesNamesDefault(names);
        FillSorted(FCBL_Cat, names);
        // Entry 0 is the fallback when no code matches the type's current category, so the search
        // starts at 1. Codes are compared without regard to case.
        int current = 0;
        for (int i = 1; i < FCBL_Cat->count(); ++i)
            if (BracketCode(FCBL_Cat->itemText(i)).compare(Type->CurrentInputCategory, Qt::CaseInsensitive) ==
                0)
                current = i;
        FCBL_Cat->setCurrentIndex(current);
        FCBL_Cat->setEnabled(!UsesSystemCategory(*Type));
        // Taken from the type and not from the box, and before the connection below, so that
        // merely opening the dialog keeps the type's own spelling. SelectInputLanguage reads it
        // right after construction as the old value.
        SelectedCategory = Type->CurrentInputCategory;
        // An entry without brackets, as the leading one may be, gives an empty category.
        connect(FCBL_Cat, &QComboBox::currentIndexChanged, this,
                [this](int Index) { SelectedCategory = BracketCode(FCBL_Cat->itemText(Index)); });
    }
    FBtCancel->setObjectName(QStringLiteral("BtCancel"));
    FBtCancel->setIcon(QuarvoGlyphPairIcon(1));
    FBtCancel->setAutoDefault(false);
    FBtOK->setObjectName(QStringLiteral("BtOK"));
    FBtOK->setIcon(QuarvoGlyphPairIcon(5));
    FBtOK->setAutoDefault(false);
    connect(FBtCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(FBtOK, &QPushButton::clicked, this, &TGRF_Language::BtOKClick);

    auto* hint = new QVBoxLayout(FHintPanel);
    hint->addWidget(FLBHint);
    hint->addStretch();
    auto* norm = new QVBoxLayout(FNormPanel);
    norm->addWidget(FLBNorm);
    norm->addWidget(FCBL_TRC);
    auto* cat = new QVBoxLayout(FCatPanel);
    cat->addWidget(FLBCat);
    cat->addWidget(FCBL_Cat);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(FBtCancel);
    buttons->addWidget(FBtOK);
    auto* right = new QVBoxLayout;
    right->addWidget(FHintPanel, 1);
    right->addWidget(FNormPanel);
    right->addWidget(FCatPanel);
    right->addLayout(buttons);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(FLanguagesList);
    layout->addLayout(right, 1);
    // The full height is for both optional panels; each hidden one gives its own back. With hints
    // of 60 and 55 and both hidden, 330 becomes 215. The size hints depend on the panel layouts,
    // so these have to be built first.
    int height = 330;
    if (!ShowStandard) {
        FNormPanel->hide();
        height -= FNormPanel->sizeHint().height();
    }
    if (!categories) {
        FCatPanel->hide();
        height -= FCatPanel->sizeHint().height();
    }
    resize(440, height);
}

// The rows are made at the first show and kept, so a second show does not double them. The
// selection and the preview entry are set from the global settings at each show.
void TGRF_Language::showEvent(QShowEvent* Event)
{
    TQuarvoDlgForm::showEvent(Event);
    if (FLanguagesList->topLevelItemCount() == 0) {
        const TQuarvoImageList& images = QuarvoImages(qil_PropertiesMasked);
        // Rows are added in the order of the language values, so the row number equals the value;
        // the lookup of the current language below depends on it.
        for (int l = ystr_automatic; l <= ystr_swedish; ++l) {
            const auto language = TResourceLanguage(l);
            auto* item = new QTreeWidgetItem(FLanguagesList, {LanguageText(language)});
            item->setIcon(0, images.Icon(TYClass_StringResources::GetLanguageImageIndex(language)));
        }
    }
    if (QTreeWidgetItem* current = FLanguagesList->topLevelItem(CurrentDataInputLanguage())) {
        FLanguagesList->setCurrentItem(current);
        current->setSelected(true);
    }
    // Entry 0 stands unless another entry has the current number in its brackets: a setting of 3
    // finds "Name [3]". This is done even when the panel is hidden, because BtOKClick reads the
    // box in either case and would otherwise replace the setting.
    int preview = 0;
    for (int i = 1; i < FCBL_TRC->count(); ++i)
        if (BracketCode(FCBL_TRC->itemText(i)) == QString::number(CurrentDataPreviewLanguage())) preview = i;
    FCBL_TRC->setCurrentIndex(preview);
}

// Enter confirms and Escape cancels from here, as neither button is a default button.
void TGRF_Language::keyPressEvent(QKeyEvent* Event)
{
    switch (Event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: BtOKClick(); return;
    case Qt::Key_Escape: reject(); return;
    default: TQuarvoDlgForm::keyPressEvent(Event);
    }
}

void TGRF_Language::BtOKClick()
{
    const QList<QTreeWidgetItem*> rows = FLanguagesList->selectedItems();
    // Without exactly one selected row nothing is written and the dialog stays open.
    if (rows.size() != 1) return;
    // The language is found by its shown text, made by the same LanguageText that filled the rows.
    // The texts must therefore differ; of two equal ones the first would win.
    for (int l = ystr_automatic; l <= ystr_swedish; ++l)
        if (LanguageText(TResourceLanguage(l)) == rows.first()->text(0)) {
            SetCurrentDataInputLanguage(TResourceLanguage(l));
            break;
        }
    bool number = false;
    // "Name [7]" gives 7; a text without a number in brackets gives 0.
    const int preview = BracketCode(FCBL_TRC->currentText()).toInt(&number);
    SetCurrentDataPreviewLanguage(number ? preview : 0);
    accept();
}

// True means that a setting changed, not just that OK was pressed: OK with the same values returns
// false, and so does Cancel. An empty or unknown descriptor leaves out the category.
bool SelectInputLanguage(QPoint APoint, bool AShowStandard, const QString& AObjectTypeDescriptor)
{
    // Noted before the dialog runs, because BtOKClick overwrites the global values and the old
    // ones could not be compared afterwards.
    const TResourceLanguage input = CurrentDataInputLanguage();
    const qint32 preview = CurrentDataPreviewLanguage();
    TYClass_ObjectTypeDefinitions* definitions = QuarvoObjectTypeDefinitions();
    TYClass_ObjectType* type = definitions && !AObjectTypeDescriptor.isEmpty()
                                   ? definitions->FindObjectType(AObjectTypeDescriptor)
                                   : nullptr;
    auto dialog = std::make_unique<TGRF_Language>(QApplication::activeWindow(), AShowStandard, type);
    const QString category = dialog->SelectedCategory;
    dialog->MoveToPosition(APoint, ewpt_TopLeft);
    if (dialog->exec() != QDialog::Accepted) return false;
    const bool categoryChanged = type && dialog->SelectedCategory != category;
    if (input == CurrentDataInputLanguage() && preview == CurrentDataPreviewLanguage() && !categoryChanged)
        return false;
    const QString key = QStringLiteral("System\\");
    // Both language values are written even if just one of them, or the category alone, has
    // changed.
    RegWriteInteger(key, QString(), QStringLiteral("UserDataInputLId"), qint32(CurrentDataInputLanguage()));
    RegWriteInteger(key, QString(), QStringLiteral("UserDataPreviewLId"), CurrentDataPreviewLanguage());
    // The category goes to the type for the running program and to the registry under the type's
    // descriptor, so each type keeps its own. categoryChanged implies that type is not null.
    if (categoryChanged) {
        type->CurrentInputCategory = dialog->SelectedCategory;
        RegWriteString(QStringLiteral("InputCategories\\"), QString(), type->Descriptor(),
                       dialog->SelectedCategory);
    }
    return true;
}
