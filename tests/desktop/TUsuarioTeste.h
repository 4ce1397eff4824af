#pragma once

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

// What the user does with the controls, through the keyboard and the mouse events of QTest.
class TUsuarioTeste {
public:
    // Chooses a list item the way the user does: open the list, go to the item and press Enter.
    static void Escolher(QComboBox* lista, int indice) {
        lista->setFocus(Qt::OtherFocusReason);
        lista->showPopup();
        QAbstractItemView* itens = lista->view();
        itens->setCurrentIndex(itens->model()->index(indice, 0));
        QTest::keyClick(itens, Qt::Key_Return);
    }
    // Chooses the item whose text starts with the given text.
    static void Escolher(QComboBox* lista, const QString& inicio) {
        for (int i = 0; i < lista->count(); ++i) {
            if (lista->itemText(i).startsWith(inicio)) {
                Escolher(lista, i);
                return;
            }
        }
        ADD_FAILURE() << "no item starts with " << inicio.toStdString();
    }
    // Types into a field from its start, replacing what it held.
    static void Digitar(QWidget* campo, const QString& texto) {
        campo->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(campo, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(campo, Qt::Key_Delete);
        QTest::keyClick(campo, Qt::Key_Home);
        Teclar(campo, texto);
    }
    // Types a text at the caret. A character outside ASCII (an accented letter) arrives as the
    // keyboard sends it: as text, with no key of its own.
    static void Teclar(QWidget* campo, const QString& texto) {
        for (const QChar c : texto) {
            if (c.unicode() < 0x80) {
                QTest::keyClick(campo, c.toLatin1());
                continue;
            }
            QKeyEvent pressionada(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(campo, &pressionada);
            QKeyEvent solta(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(campo, &solta);
        }
    }
    // The user leaves a field.
    static void Sair(QWidget* campo) {
        QFocusEvent saida(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(campo, &saida);
    }
    // A click on a tab's title.
    static void ClicarAba(QTabWidget* abas, int indice) {
        QTabBar* barra = abas->tabBar();
        QTest::mouseClick(barra, Qt::LeftButton, {}, barra->tabRect(indice).center());
    }
    // A click on a tree item (its branch opened first, so that it can be seen).
    static void ClicarItem(QTreeWidget* arvore, QTreeWidgetItem* item) {
        ASSERT_NE(item, nullptr);
        for (QTreeWidgetItem* pai = item->parent(); pai != nullptr; pai = pai->parent())
            pai->setExpanded(true);
        arvore->scrollToItem(item);
        const QRect area = arvore->visualItemRect(item);
        ASSERT_FALSE(area.isEmpty()) << item->text(0).toStdString();
        QTest::mouseClick(arvore->viewport(), Qt::LeftButton, {}, area.center());
    }
};
