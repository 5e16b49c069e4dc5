#include "ui/model/DLG_YLQ_WildcardCode.h"

#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "model/dictionaries/TYClass_Dictionary.h"
#include "model/dictionaries/TYClass_DictionaryCode.h"
#include "model/dictionaries/TYClass_DictionaryCodes.h"
#include "ui/model/QuarvoWildcardCodes.h"

#include <QApplication>
#include <QCollator>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Locale-aware and case-sensitive, as the list's own order.
class TCodeRow : public QTreeWidgetItem {
public:
    using QTreeWidgetItem::QTreeWidgetItem;
    bool operator<(const QTreeWidgetItem& Other) const override
    {
        static const QCollator collator = [] {
            QCollator c{QLocale(QLocale::English)};
            c.setCaseSensitivity(Qt::CaseSensitive);
            return c;
        }();
        const int column = treeWidget() ? treeWidget()->sortColumn() : 0;
        return collator.compare(text(column), Other.text(column)) < 0;
    }
};

}  // namespace

TDlgQueryCode::TDlgQueryCode(QWidget* Parent) : TQuarvoDlgForm(Parent)
{
    setWindowTitle(GetResString(1747));
    resize(450, 400);
    auto* layout = new QVBoxLayout(this);
    FLabelCode = new QLabel(this);
    FLabelCode->setObjectName(QStringLiteral("LabelCode"));
    FLabelCode->setWordWrap(true);
    layout->addWidget(FLabelCode);
    auto* hint = new QLabel(GetResString(4383), this);
    hint->setObjectName(QStringLiteral("LBHint"));
    layout->addWidget(hint);
    FCodeLV = new QTreeWidget(this);
    FCodeLV->setObjectName(QStringLiteral("CodeLV"));
    FCodeLV->setRootIsDecorated(false);
    FCodeLV->setColumnCount(2);
    FCodeLV->setHeaderLabels({GetResString(1778), GetResString(1160)});
    FCodeLV->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FCodeLV->setStyleSheet(QStringLiteral("QTreeView::item { border: 1px solid #d0d0d0; }"));
    FCodeLV->header()->setSectionsClickable(true);
    connect(FCodeLV->header(), &QHeaderView::sectionClicked, this, &TDlgQueryCode::SortByColumn);
    layout->addWidget(FCodeLV, 1);
    auto* box = new QDialogButtonBox(this);
    QPushButton* ok = box->addButton(GetResString(1651), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("ButtonOK"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(box);
}

void TDlgQueryCode::showEvent(QShowEvent* Event)
{
    TQuarvoDlgForm::showEvent(Event);
    if (FFirstActivate) Setup();
}

void TDlgQueryCode::Setup()
{
    FFirstActivate = false;
    FLabelCode->setText(TheCodes);
    auto* dic = dynamic_cast<TYClass_Dictionary*>(TheDic);
    if (dic) setWindowTitle(GetResString(1747) + QStringLiteral(": ") + dic->DisplayNameText());
    FCodeLV->clear();
    if (!TheDic || TheCodes.trimmed().isEmpty()) return;
    QStringList codes;
    if (dic && dic->Codes())
        for (int i = 0; i < dic->Codes()->Count(); ++i)
            if (const TYClass_DictionaryCode* c = dic->Codes()->CodeAt(i)) codes << c->Code();
    IQuarvoDictionary* source = TheDic;
    const QStringList found = findConditionCodes(
        codes, splitCodeCondition(TheCodes), TheDic->TREE_HasTree(),
        [source](const QString& node, QStringList& out) { return source->TREE_GetTreeNodeCodes(node, out); });
    QList<QTreeWidgetItem*> rows;
    rows.reserve(found.size());
    for (const QString& code : found)
        rows << new TCodeRow(QStringList{code, TheDic->SEARCH_DefaultLong(code, false)});
    FCodeLV->addTopLevelItems(rows);
    FCodeLV->setSortingEnabled(true);
    FCodeLV->sortByColumn(ColumnToSort, Qt::AscendingOrder);
}

void TDlgQueryCode::SortByColumn(int Column)
{
    ColumnToSort = Column;
    FCodeLV->sortByColumn(Column, Qt::AscendingOrder);
}

QStringList TDlgQueryCode::Rows() const
{
    QStringList out;
    for (int i = 0; i < FCodeLV->topLevelItemCount(); ++i)
        out << FCodeLV->topLevelItem(i)->text(0) + u'|' + FCodeLV->topLevelItem(i)->text(1);
    return out;
}

void ShowWildcardCodeDlg(IQuarvoDictionary* Dictionary, const QString& Codes)
{
    TDlgQueryCode dialog(QApplication::activeWindow());
    dialog.TheDic = Dictionary;
    dialog.TheCodes = Codes;
    dialog.MoveToParentCenter();
    dialog.exec();
}

void ShowWildcardCodeDlgForEdit(IQuarvoDictionary* Dictionary, QLineEdit* Edit)
{
    if (!Dictionary) {
        ShowMessageDlgRes(2737, 4084, mtInformation);
        return;
    }
    ShowWildcardCodeDlg(Dictionary, Edit ? Edit->text() : QString());
}
