#include "commands/database/Meth_DatabaseFormParts.h"
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

QFont AddDatabaseMethodHead(QWidget* Parent, QVBoxLayout* Layout, QLabel*& Image, QLabel*& Caption,
                            QLabel*& Help)
{
    auto* head = new QHBoxLayout;
    Image = new QLabel(Parent);
    Image->setFixedSize(48, 48);
    auto* headTexts = new QVBoxLayout;
    Caption = new QLabel(Parent);
    QFont bold = Caption->font();
    bold.setBold(true);
    Caption->setFont(bold);
    Help = new QLabel(Parent);
    Help->setWordWrap(true);
    headTexts->addWidget(Caption);
    headTexts->addWidget(Help);
    headTexts->addStretch();
    head->addWidget(Image, 0, Qt::AlignTop);
    head->addLayout(headTexts, 1);
    Layout->addLayout(head);
    return bold;
}

void AddDatabaseMethodButtons(QVBoxLayout* Layout, std::initializer_list<QPushButton*> Buttons)
{
    auto* row = new QHBoxLayout;
    row->addStretch();
    for (QPushButton* button : Buttons)
        row->addWidget(button);
    Layout->addLayout(row);
}
