// The application object: Qt's standard dialogs speak French.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTranslator>

#include "QtPrinters.h"
#include "uQtApplication.h"

namespace {

// Qt's French texts for the length of a test.
class QtFrench {
 public:
  // Installs Qt's translations on the running application; a null pointer means no catalog could
  // be installed.
  QtFrench() : FTranslator(Ui_InstallQtTranslations(*QCoreApplication::instance())) {}
  // Takes the translator off and deletes it only when one was installed, so the French texts do
  // not reach later tests.
  ~QtFrench() {
    if (!FTranslator) return;
    QCoreApplication::removeTranslator(FTranslator);
    delete FTranslator;
  }
  bool Installed() const { return FTranslator != nullptr; }

 private:
  QTranslator* FTranslator;
};

// Returns the text of the Open or Save button of a file dialog in the given mode, or an empty
// string when the box or the button is not found.
QString AcceptButtonText(QFileDialog::AcceptMode Mode) {
  QFileDialog Dlg;
  // Only Qt's own dialog builds child widgets that findChild can reach.
  Dlg.setOption(QFileDialog::DontUseNativeDialog);
  Dlg.setAcceptMode(Mode);
  auto* Buttons = Dlg.findChild<QDialogButtonBox*>();
  if (!Buttons) return QString();
  QPushButton* B = Buttons->button(Mode == QFileDialog::AcceptSave ? QDialogButtonBox::Save : QDialogButtonBox::Open);
  return B ? B->text() : QString();
}

}  // namespace

TEST(QtTranslations, StandardDialogsSpeakFrench) {
  QtFrench French;
  // Without the catalog every check below would fail, so the test stops here with the package to
  // install.
  ASSERT_TRUE(French.Installed()) << "Qt's French catalog is missing (package qt6-translations-l10n)";

  QMessageBox Box(QMessageBox::Question, QStringLiteral("Vestrio"), QStringLiteral("?"),
                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel | QMessageBox::Ok);
  const struct {
    QMessageBox::StandardButton Button;
    const char* Text;
  } Cases[] = {{QMessageBox::Yes, "&Oui"}, {QMessageBox::No, "&Non"}, {QMessageBox::Cancel, "Annuler"},
               {QMessageBox::Ok, "OK"}};
  for (const auto& C : Cases) EXPECT_EQ(Box.button(C.Button)->text(), QString::fromUtf8(C.Text)) << C.Text;

  EXPECT_EQ(AcceptButtonText(QFileDialog::AcceptOpen), "&Ouvrir");
  EXPECT_EQ(AcceptButtonText(QFileDialog::AcceptSave), "&Enregistrer");

  // The input dialog is shown before its button box is looked up, and closed at the end.
  QInputDialog Input;
  Input.setInputMode(QInputDialog::TextInput);
  Input.show();
  auto* InputButtons = Input.findChild<QDialogButtonBox*>();
  ASSERT_NE(InputButtons, nullptr);
  EXPECT_EQ(InputButtons->button(QDialogButtonBox::Cancel)->text(), "Annuler");
  Input.close();
}
