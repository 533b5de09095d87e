// Window-test helpers for modal windows: an action run on the next modal window that opens, a button
// clicked by its name, a file dialog answered; waiters left by a finished test stop waiting.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <utility>

// Bumped at the end of each test: a waiter made by an earlier test gives up.
inline int ModalGeneration = 0;

// Looks again every 5 ms, while the caller's modal loop runs, until a visible modal window other
// than Other is active, then runs Action on it.
inline void WaitForModal(std::function<void(QWidget*)> Action, QPointer<QWidget> Other) {
  QTimer::singleShot(5, [Action = std::move(Action), Other, G = ModalGeneration] {
    if (G != ModalGeneration) return;
    QWidget* W = QApplication::activeModalWidget();
    if (!W || W == Other || !W->isVisible()) {
      WaitForModal(Action, Other);
      return;
    }
    Action(W);
  });
}

// Runs Action on the next modal window that opens (one other than the modal window open now).
inline void OnNextModal(std::function<void(QWidget*)> Action) {
  QPointer<QWidget> Current = QApplication::activeModalWidget();
  WaitForModal(std::move(Action), Current);
}

// Every waiter still pending gives up (a fixture's TearDown, before the window goes).
inline void Modal_StopWaiting() { ++ModalGeneration; }

// Clicks the button of Window named Name; a failure when there is none.
inline void ClickButtonNamed(QWidget* Window, const QString& Name) {
  auto* B = Window->findChild<QAbstractButton*>(Name);
  ASSERT_NE(B, nullptr) << qPrintable(Name);
  B->click();
}

// Answers the next file dialog with Path, or cancels it when Path is empty.
inline void AnswerFileDialog(const QString& Path) {
  OnNextModal([Path](QWidget* W) {
    auto* Dlg = qobject_cast<QFileDialog*>(W);
    ASSERT_NE(Dlg, nullptr);
    if (Path.isEmpty()) {
      Dlg->reject();
      return;
    }
    Dlg->selectFile(Path);
    static_cast<QDialog*>(Dlg)->accept();
  });
}
