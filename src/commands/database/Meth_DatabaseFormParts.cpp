#include "commands/database/Meth_DatabaseFormParts.h"
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

void AddDatabaseMethodButtons(QVBoxLayout* Layout, std::initializer_list<QPushButton*> Buttons)
{
    auto* row = new QHBoxLayout;
    row->addStretch();
    for (QPushButton* button : Buttons)
        row->addWidget(button);
    Layout->addLayout(row);
}
