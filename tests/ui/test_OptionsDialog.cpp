// The options dialog through the real window: layout, Cancel, OK, interface choice, enabling rules.
// OK is checked for every control, with the bank's modified mark, the enabling rules and the USB
// status.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>

#include "OptionsFixture.h"
#include "uGridView.h"
#include "uOutputStatus.h"
#include "uRes.h"

namespace {

// Counts the paint events of a widget.
class TPaintCounter : public QObject {
 public:
  // Paint events seen since the test last set it to zero.
  int Count = 0;

 protected:
  // Returning false lets every event, paints included, reach the widget, so counting does not stop
  // the repaint.
  bool eventFilter(QObject*, QEvent* Event) override {
    if (Event->type() == QEvent::Paint) ++Count;
    return false;
  }
};

// Separators become "-" so a whole menu, dividers included, compares against one string list.
QStringList ActionTexts(const QList<QAction*>& Actions) {
  QStringList L;
  for (QAction* A : Actions) L << (A->isSeparator() ? QStringLiteral("-") : A->text());
  return L;
}

}  // namespace

TEST_F(OptionsTest, MenusEditionAndAideSitAroundBouclage) {
  Start();
  EXPECT_EQ(ActionTexts(Main->menuBar()->actions()), QStringList({"Fichier", "Edition", "Bouclage", "Aide"}));
  const QList<QAction*> Menus = Main->menuBar()->actions();
  // The editing commands first, "Options" last.
  const QStringList Edit = ActionTexts(Menus[1]->menu()->actions());
  // Only the first two entries and the last are pinned, so other editing commands may sit between
  // them.
  EXPECT_EQ(Edit.mid(0, 2), QStringList({"Annuler", "Rétablir"}));
  EXPECT_EQ(Edit.last(), "Options");
  EXPECT_EQ(ActionTexts(Menus[3]->menu()->actions()),
            QStringList({"Index de l'aide", "-", "Lisez-moi", "-", "A propos..."}));
  // For each of these actions the hint repeats the action's text.
  for (const char* Name : {"ActAppOptions", "ActAppHelpIndex", "ActAppReadme", "ActAppAbout", "ActHidEnumerate"}) {
    QAction* A = Action(Name);
    EXPECT_EQ(A->toolTip(), A->text()) << Name;
  }
  // The USB re-scan is in no menu.
  QAction* Hid = Action("ActHidEnumerate");
  EXPECT_EQ(Hid->text(), "USB/HID -> Relancer énumération");
  // Every menu in the window is searched. With no shortcut either, the re-scan is reached only by
  // triggering the action itself.
  for (QMenu* M : Main->findChildren<QMenu*>()) EXPECT_FALSE(M->actions().contains(Hid)) << M->objectName().toStdString();
  EXPECT_TRUE(Hid->shortcut().isEmpty());
}

TEST_F(OptionsTest, DialogLayoutTabsAndRanges) {
  Start();
  WithOptions([](TfmOptions& D) {
    EXPECT_EQ(D.windowTitle(), "Options");
    // Equal minimum and maximum sizes mean the dialog cannot be resized.
    EXPECT_EQ(D.size(), QSize(514, 409));
    EXPECT_EQ(D.minimumSize(), D.maximumSize());
    QStringList Tabs;
    for (int I = 0; I < D.PageControl1->count(); ++I) Tabs << D.PageControl1->tabText(I);
    // This order fixes the tab indexes used later: 2 for the interface choice, 3 for COM and 4 for
    // LPT.
    EXPECT_EQ(Tabs, QStringList({"Blackout", "Forçage", "Interface Hard", "COM ", "LPT", "USB", "Réseau", "Divers", "Debug", "Télécommande"}));
    EXPECT_EQ(D.PageControl1->currentIndex(), 0);
    EXPECT_EQ(D.btnOK->text(), "OK");
    EXPECT_EQ(D.btnCancel->text(), "Annuler");
    EXPECT_TRUE(D.btnOK->isDefault());
    // Every control carries its design name.
    for (const char* Name :
         {"cbBlackoutStopRun", "cbForcedMultiselect", "HTMLStaticText1", "rbLptInterface8", "rbLptInterface8p8",
          "rbLptInterface32", "rbComInterface32", "rbUsbInterface32", "HTMLStaticText3", "GroupBox2",
          "lblComNumDetected", "HTMLabel1", "edComNum1", "lclCommNumError", "cbComRTSAddDelay",
          "edComRTSDelayBefore", "edComRTSDelayAfter", "GroupBox1", "edLptAddr1", "edLptAddr2", "HTMLStaticText2",
          "cbLptCtrlAddDelay", "edLptDataBlocDelay", "edLptCtrlDelay", "cbLptDriverLoadOnAppStartup", "GroupBox3",
          "HTMLStaticText4", "Label5", "Button1", "lblInterfaceUsbDetected", "cbGuiGridCellColorByGroupe",
          "cbDebugWriteInfosToDebugFile", "btnOK", "btnCancel", "rbNetInterface32", "rbOlaInterface32",
          "edNetUniverse", "edNetDestination", "edNetFirstChannel", "edNetOnValue", "edNetPriority", "edNetSourceName",
          "lblNetCid", "edOlaUniverse", "lblOlaStatus"})
      EXPECT_NE(D.findChild<QWidget*>(QString::fromLatin1(Name)), nullptr) << Name;
    // The captions: a bold title, a line break, the explanation.
    const auto* Caption = D.findChild<QLabel*>("cbBlackoutStopRunCaption");
    ASSERT_NE(Caption, nullptr);
    EXPECT_TRUE(Caption->text().startsWith("<b>Arrêter défilement quand Blackout activé</b><br>"));
    EXPECT_EQ(D.GroupBox2->title(), "Port série");
    EXPECT_EQ(D.GroupBox1->title(), "Ports parallèles");
    EXPECT_EQ(D.GroupBox3->title(), "Ports USB");
    EXPECT_EQ(D.lclCommNumError->text(), "Port non accessible");
    EXPECT_EQ(D.Button1->text(), "Rechercher l'interface USB");
    struct TRange {
      QSpinBox* Spin;
      int Min, Max;
    };
    // These bounds limit what the spin boxes can hand to the store, for example a first network
    // channel of at most 481.
    for (const TRange& R : {TRange{D.edComNum1, 1, 255}, TRange{D.edComRTSDelayBefore, 0, 255},
                            TRange{D.edComRTSDelayAfter, 0, 255}, TRange{D.edLptDataBlocDelay, 0, 255},
                            TRange{D.edLptCtrlDelay, 0, 255}, TRange{D.edNetUniverse, 1, 63999},
                            TRange{D.edNetFirstChannel, 1, 481}, TRange{D.edNetOnValue, 0, 255},
                            TRange{D.edNetPriority, 0, 200}}) {
      EXPECT_EQ(R.Spin->minimum(), R.Min) << R.Spin->objectName().toStdString();
      EXPECT_EQ(R.Spin->maximum(), R.Max) << R.Spin->objectName().toStdString();
    }
  });
}

TEST_F(OptionsTest, GetShowsTheCurrentValues) {
  Start();
  // Only these values differ from the start state. The others shown below come from it: forced
  // multi-select on, RTS delay after 10, second port at 632 shown as "278h", and grid colouring by
  // group on.
  UserPrefs.BlackOutStopRun = false;
  UserPrefs.ComRTSAddDelay = true;
  UserPrefs.ComRTSDelayBefore = 12;
  UserPrefs.LptDataBlocDelay = 9;
  UserPrefs.DebugWriteInfosToDebugFile = true;
  // Address 0 still shows three digits, "000h".
  Lpt1.Address = 0;
  ProgBank.OutType = ot8p8;
  WithOptions([](TfmOptions& D) {
    EXPECT_FALSE(D.cbBlackoutStopRun->isChecked());
    EXPECT_TRUE(D.cbForcedMultiselect->isChecked());
    EXPECT_TRUE(D.cbComRTSAddDelay->isChecked());
    EXPECT_EQ(D.edComRTSDelayBefore->value(), 12);
    EXPECT_EQ(D.edComRTSDelayAfter->value(), 10);
    EXPECT_EQ(D.edLptAddr1->text(), "000h");
    EXPECT_EQ(D.edLptAddr2->text(), "278h");
    EXPECT_EQ(D.edLptDataBlocDelay->value(), 9);
    EXPECT_TRUE(D.rbLptInterface8p8->isChecked());
    EXPECT_TRUE(D.cbGuiGridCellColorByGroupe->isChecked());
    EXPECT_TRUE(D.cbDebugWriteInfosToDebugFile->isChecked());
  });
}

TEST_F(OptionsTest, CancelStoresNothingAndTheGridIsRepainted) {
  Start();
  const TUserPrefs Before = UserPrefs;
  const TLedRow Forced = Panel.ledsOutForced;
  TPaintCounter Paints;
  // The counter watches the grid's viewport, where the grid draws its cells.
  Main->findChild<TGridView*>("GridProg")->viewport()->installEventFilter(&Paints);
  WithOptions([&](TfmOptions& D) {
    // Paints pending from opening the dialog are handled before the count is zeroed, so only
    // paints that follow Cancel are counted.
    QApplication::processEvents();
    Paints.Count = 0;
    // Every kind of control is changed, including address texts that would parse and an interface
    // choice, so the checks below show that Cancel drops them all.
    D.cbBlackoutStopRun->click();
    D.cbForcedMultiselect->click();
    D.cbComRTSAddDelay->click();
    D.edComRTSDelayBefore->setValue(99);
    D.edLptAddr1->setText("3BCh");
    D.edLptAddr2->setText("1d");
    D.cbLptCtrlAddDelay->click();
    D.edLptCtrlDelay->setValue(77);
    D.cbLptDriverLoadOnAppStartup->click();
    D.rbLptInterface32->click();
    D.cbGuiGridCellColorByGroupe->click();
    D.cbDebugWriteInfosToDebugFile->click();
    QTest::mouseClick(D.btnCancel, Qt::LeftButton);
  });
  // Paints queued after the dialog closes are delivered here; at least one shows that Cancel
  // repaints the grid.
  QApplication::processEvents();
  EXPECT_GT(Paints.Count, 0);
  const TUserPrefs& P = UserPrefs;
  EXPECT_EQ(P.BlackOutStopRun, Before.BlackOutStopRun);
  EXPECT_EQ(P.ForcedMultiselect, Before.ForcedMultiselect);
  EXPECT_EQ(P.ComRTSAddDelay, Before.ComRTSAddDelay);
  EXPECT_EQ(P.ComRTSDelayBefore, Before.ComRTSDelayBefore);
  EXPECT_EQ(P.LptCtrlAddDelay, Before.LptCtrlAddDelay);
  EXPECT_EQ(P.LptCtrlDelay, Before.LptCtrlDelay);
  EXPECT_EQ(P.LptDriverLoadOnAppStartup, Before.LptDriverLoadOnAppStartup);
  EXPECT_EQ(P.GuiGridCellColorByGroupe, Before.GuiGridCellColorByGroupe);
  EXPECT_EQ(P.DebugWriteInfosToDebugFile, Before.DebugWriteInfosToDebugFile);
  EXPECT_EQ(P.DebugOn, Before.DebugOn);
  // 888, 632 and ot8 are the start state. The forced outputs and the multi-select flag also stay
  // as they were, even though the multi-select box was cleared before Cancel.
  EXPECT_EQ(Lpt1.Address, 888);
  EXPECT_EQ(Lpt2.Address, 632);
  EXPECT_EQ(ProgBank.OutType, ot8);
  EXPECT_FALSE(Progs_IsAnyModified());
  EXPECT_TRUE(Panel.ledsOutForcedMultiSelect);
  EXPECT_EQ(Panel.ledsOutForced.Items, Forced.Items);
}

TEST_F(OptionsTest, OkStoresEveryControl) {
  Start();
  struct TCase {
    const char* Control;
    std::function<void(TfmOptions&)> Change;
    std::function<bool()> Stored;
  };
  // Each case pairs one control's change with a check of where OK stores it. The checks also show
  // that the LPT delay box sets both the control and data-block delay flags, a new interface type
  // marks the bank modified, and the debug-file box turns DebugOn on.
  const TCase Cases[] = {
      {"cbBlackoutStopRun", [](TfmOptions& D) { QTest::mouseClick(D.cbBlackoutStopRun, Qt::LeftButton); },
       [] { return !UserPrefs.BlackOutStopRun; }},
      {"cbForcedMultiselect", [](TfmOptions& D) { D.cbForcedMultiselect->click(); },
       [] {
         bool AnyLit = false;
         // Clearing forced multi-select also turns off every forced output, including outputs 1
         // and 5 lit before the dialog.
         for (int K = 1; K <= OutCount; ++K) AnyLit = AnyLit || Panel.ledsOutForced[K];
         return !UserPrefs.ForcedMultiselect && !Panel.ledsOutForcedMultiSelect && !AnyLit;
       }},
      {"cbComRTSAddDelay", [](TfmOptions& D) { D.cbComRTSAddDelay->click(); }, [] { return UserPrefs.ComRTSAddDelay; }},
      {"edComRTSDelayBefore", [](TfmOptions& D) { D.edComRTSDelayBefore->setValue(40); },
       [] { return UserPrefs.ComRTSDelayBefore == 40; }},
      {"edComRTSDelayAfter", [](TfmOptions& D) { D.edComRTSDelayAfter->setValue(41); },
       [] { return UserPrefs.ComRTSDelayAfter == 41; }},
      {"cbLptDriverLoadOnAppStartup", [](TfmOptions& D) { D.cbLptDriverLoadOnAppStartup->click(); },
       [] { return UserPrefs.LptDriverLoadOnAppStartup; }},
      {"edLptAddr1", [](TfmOptions& D) { D.edLptAddr1->setText("3BCh"); }, [] { return Lpt1.Address == 0x3BC; }},
      {"edLptAddr2", [](TfmOptions& D) { D.edLptAddr2->setText("1000d"); }, [] { return Lpt2.Address == 1000; }},
      {"cbLptCtrlAddDelay", [](TfmOptions& D) { D.cbLptCtrlAddDelay->click(); },
       [] { return UserPrefs.LptCtrlAddDelay && UserPrefs.LptDataBlocAddDelay; }},
      {"edLptDataBlocDelay", [](TfmOptions& D) { D.edLptDataBlocDelay->setValue(7); },
       [] { return UserPrefs.LptDataBlocDelay == 7; }},
      {"edLptCtrlDelay", [](TfmOptions& D) { D.edLptCtrlDelay->setValue(8); }, [] { return UserPrefs.LptCtrlDelay == 8; }},
      {"rbLptInterface8p8", [](TfmOptions& D) { D.rbLptInterface8p8->click(); },
       [] { return ProgBank.OutType == ot8p8 && Progs_IsAnyModified(); }},
      {"rbLptInterface32", [](TfmOptions& D) { D.rbLptInterface32->click(); },
       [] { return ProgBank.OutType == ot32 && Progs_IsAnyModified(); }},
      {"cbGuiGridCellColorByGroupe", [](TfmOptions& D) { D.cbGuiGridCellColorByGroupe->click(); },
       [] { return !UserPrefs.GuiGridCellColorByGroupe; }},
      {"cbDebugWriteInfosToDebugFile", [](TfmOptions& D) { D.cbDebugWriteInfosToDebugFile->click(); },
       [] { return UserPrefs.DebugWriteInfosToDebugFile && UserPrefs.DebugOn; }},
  };
  // Each case starts from the same baseline: default preferences, forced multi-select on with
  // outputs 1 and 5 lit, ports at 888 and 632, the ot8 type and an unmodified bank.
  for (const TCase& C : Cases) {
    SCOPED_TRACE(C.Control);
    UserPrefs = TUserPrefs{};
    UserPrefs.ForcedMultiselect = true;
    Panel_SetForcedMultiSelect(true);
    Panel.ledsOutForced[1] = Panel.ledsOutForced[5] = true;
    Lpt1.Address = 888;
    Lpt2.Address = 632;
    ProgBank.OutType = ot8;
    Progs_SetModified(false);
    // Requiring the check to fail first keeps a case from passing when OK stores nothing for its
    // control.
    EXPECT_FALSE(C.Stored());
    WithOptions([&](TfmOptions& D) {
      C.Change(D);
      ClickOk(D);
    });
    EXPECT_TRUE(C.Stored());
  }
  // The last case leaves DebugOn set, and clearing it keeps debug output off after this test.
  UserPrefs.DebugOn = false;
}

TEST_F(OptionsTest, CaptionsClickTheirButtons) {
  Start();
  WithOptions([](TfmOptions& D) {
    const bool Before = D.cbBlackoutStopRun->isChecked();
    auto* Caption = D.findChild<QLabel*>("cbBlackoutStopRunCaption");
    ASSERT_NE(Caption, nullptr);
    // A click inside the caption label toggles the check box the caption belongs to.
    QTest::mouseClick(Caption, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_NE(D.cbBlackoutStopRun->isChecked(), Before);
    // Tab 2 holds the interface choice with the USB button, which is disabled while no board is
    // detected.
    D.PageControl1->setCurrentIndex(2);
    auto* Usb = D.findChild<QLabel*>("rbUsbInterface32Caption");
    ASSERT_NE(Usb, nullptr);
    EXPECT_FALSE(Usb->isEnabled());  // follows its disabled button
    QTest::mouseClick(Usb, Qt::LeftButton, {}, QPoint(5, 5));
    // Clicking a disabled caption leaves its button unchecked.
    EXPECT_FALSE(D.rbUsbInterface32->isChecked());
  });
}

TEST_F(OptionsTest, InterfaceChoiceAndTheModifiedMark) {
  Start();
  struct TCase {
    TOutType Type;
    const char* Checked;
    TOutType AfterOk;
    bool Modified;
  };
  // Types with no button of their own (ot16, ot24, otNone) show the 8-output button. OK then
  // stores ot8 and marks the bank modified. A type with its own button is stored back unchanged
  // and leaves the mark off.
  for (const TCase& C : {TCase{ot16, "rbLptInterface8", ot8, true}, TCase{ot24, "rbLptInterface8", ot8, true},
                         TCase{otNone, "rbLptInterface8", ot8, true}, TCase{ot8, "rbLptInterface8", ot8, false},
                         TCase{ot32, "rbLptInterface32", ot32, false}, TCase{ot32c, "rbComInterface32", ot32c, false},
                         TCase{ot32h, "rbUsbInterface32", ot32h, false}, TCase{ot32e, "rbNetInterface32", ot32e, false},
                         TCase{ot32o, "rbOlaInterface32", ot32o, false}}) {
    SCOPED_TRACE(C.Checked);
    SCOPED_TRACE(static_cast<int>(C.Type));
    ProgBank.OutType = C.Type;
    // Clearing the mark before each dialog lets the case see whether OK set it.
    Progs_SetModified(false);
    WithOptions([&](TfmOptions& D) {
      EXPECT_TRUE(D.findChild<QRadioButton*>(QString::fromLatin1(C.Checked))->isChecked());
      ClickOk(D);
    });
    EXPECT_EQ(ProgBank.OutType, C.AfterOk);
    EXPECT_EQ(Progs_IsAnyModified(), C.Modified);
  }
}

TEST_F(OptionsTest, DelayFieldsFollowTheirCheckBoxes) {
  Start();
  UserPrefs.ComRTSAddDelay = true;
  UserPrefs.LptCtrlAddDelay = false;
  WithOptions([](TfmOptions& D) {
    struct TRule {
      int Tab;
      QCheckBox* Box;
      QSpinBox* First;
      QSpinBox* Second;
    };
    for (const TRule& R : {TRule{3, D.cbComRTSAddDelay, D.edComRTSDelayBefore, D.edComRTSDelayAfter},
                           TRule{4, D.cbLptCtrlAddDelay, D.edLptDataBlocDelay, D.edLptCtrlDelay}}) {
      SCOPED_TRACE(R.Box->objectName().toStdString());
      // The tab is made current and events are processed so the box is shown at its laid-out size
      // before it is clicked at its centre.
      D.PageControl1->setCurrentIndex(R.Tab);
      QApplication::processEvents();
      // Three clicks test the rule in both directions and leave each box flipped from where it
      // started, which the last two checks confirm.
      for (int Step = 0; Step < 3; ++Step) {
        const bool Checked = R.Box->isChecked();
        EXPECT_EQ(R.First->isEnabled(), Checked);
        EXPECT_EQ(R.Second->isEnabled(), Checked);
        QTest::mouseClick(R.Box, Qt::LeftButton, {}, QPoint(R.Box->width() / 2, R.Box->height() / 2));
        EXPECT_NE(R.Box->isChecked(), Checked);
      }
    }
    EXPECT_FALSE(D.cbComRTSAddDelay->isChecked());
    EXPECT_TRUE(D.cbLptCtrlAddDelay->isChecked());
  });
}

TEST_F(OptionsTest, UsbChoiceOnlyWithABoardAndFollowsTheRefresh) {
  Start();
  WithOptions([](TfmOptions& D) {
    EXPECT_EQ(D.lblInterfaceUsbDetected->text(), "Interface USB / HID \"kelvora\" non detectée");
    EXPECT_FALSE(D.rbUsbInterface32->isEnabled());
    // The device watcher finds a board: the window's refresh reaches the open dialog.
    OutputStatus.UsbDetected = true;
    App_GuiRefresh();
    EXPECT_EQ(D.lblInterfaceUsbDetected->text(), "Interface USB / HID \"kelvora\" detectée");
    EXPECT_TRUE(D.rbUsbInterface32->isEnabled());
    // USB is chosen while enabled. The later refresh disables the button, but the choice survives,
    // and OK stores ot32h.
    D.rbUsbInterface32->click();
    // The button shows the state the watcher keeps; it does not search.
    OutputStatus.UsbDetected = false;
    QTest::mouseClick(D.Button1, Qt::LeftButton);
    EXPECT_EQ(D.lblInterfaceUsbDetected->text(), "Interface USB / HID \"kelvora\" non detectée");
    EXPECT_FALSE(D.rbUsbInterface32->isEnabled());
    ClickOk(D);
  });
  EXPECT_EQ(ProgBank.OutType, ot32h);
  // Once the dialog is gone the refresh leaves it alone.
  App_GuiRefresh();
}
