// Fixed texts of Vestrio: section and key names of the files, captions, hints and messages.
// Every text stands exactly as the program shows or writes it.
#pragma once

#include <QString>

// ---- Program files and preferences: sections and keys ----
inline const QString rsSectionLpt = QStringLiteral("Lpt");
inline const QString rsKeyLptInterfaceType = QStringLiteral("LptInterfaceType");
inline const QString rsKeyShortName = QStringLiteral("ShortName");
inline const QString rsKeyLongName = QStringLiteral("LongName");
inline const QString rsFmtProgSection = QStringLiteral("Prog_%1");   // number in three digits
inline const QString rsFmtLineKey = QStringLiteral("Line_%1");       // number in three digits
inline const QString rsDefaultGroupFile = QStringLiteral("default.dat");

inline const QString rsSectionSystem = QStringLiteral("System");
inline const QString rsKeyInitLpt = QStringLiteral("InitLPT");
inline const QString rsKeyInitCom = QStringLiteral("InitCom");
inline const QString rsKeyLptDirectIO = QStringLiteral("LptDirectIO");
inline const QString rsSectionComDevices = QStringLiteral("ComDevices");

// ---- Errors ----
inline const QString rsErrWrite = QStringLiteral("Impossible d'écrire dans %1");

// ---- Debug log ----
inline const QString rsDebugHeader = QStringLiteral("[Vestrio]");
inline const QString rsDebugCreated = QStringLiteral("Creation fichier traçage / debug");
inline const QString rsDebugSeparator = QStringLiteral("-----------------------------------------------");
inline const QString rsDebugAppStart = QStringLiteral("Démarrage Application");
inline const QString rsDebugAppClose = QStringLiteral("Cloture Application");
inline const QString rsDebugProgStart = QStringLiteral("Prog Start - ");
inline const QString rsDebugProgStop = QStringLiteral("Prog Stop - ");
inline const QString rsDebugBlackout = QStringLiteral("Blackout - Toutes sorties désactivées");

// ---- File names beside the executable ----
inline const QString rsReadmeFile = QStringLiteral("a_lire.txt");
inline const QString rsDebugFile = QStringLiteral("DebugLog.txt");

// ---- Parallel port ----
inline const QString rsLptInit = QStringLiteral("Système - Initialisation port LPT");
inline const QString rsLptDriverLoad = QStringLiteral("Système - Chargement driver LPT...");
inline const QString rsLptDriverLoadOk = QStringLiteral("Système - Chargement driver LPT : OK.");
inline const QString rsLptDriverLoadError = QStringLiteral("Système - Chargement driver LPT : erreur.");
inline const QString rsLptDriverUnload = QStringLiteral("Système - Déchargement driver LPT...");
inline const QString rsLptDriverUnloadOk = QStringLiteral("Système - Déchargement driver LPT : OK.");
// Arguments: address, data byte, then the eight bits "1"/"0", bit 0 first.
inline const QString rsFmtLptWriteData = QStringLiteral("WriteData -> Addr=LPT_%1, Data=%2, Out=%3");
// Arguments: base address, register value, then "Strobe=x", "Autofeed=x", "Init=x", "Select=x".
inline const QString rsFmtLptWriteControl = QStringLiteral("WriteControl -> Addr=%1, Data=%2 (%3, %4, %5, %6)");

// ---- Serial port ----
inline const QString rsComOpened = QStringLiteral("Système - Port COM ouvert.");
inline const QString rsComClosed = QStringLiteral("Système - Port COM fermé.");
// Arguments: COM number, then the 32 output states "1"/"0", output 1 first.
inline const QString rsFmtComWriteData = QStringLiteral("WriteData -> Addr=COM_%1, Out=%2");

// ---- Program bank and captions ----
inline const QString rsFmtDefaultShortName = QStringLiteral("Prog. %1");                 // three digits
inline const QString rsFmtDefaultLongName = QStringLiteral("Programme séquenceur %1");   // three digits
inline const QString rsNewProgShortName = QStringLiteral("New Prog");
inline const QString rsNewProgLongName = QStringLiteral("Nouveau programme");
inline const QString rsFmtShortLabel = QStringLiteral("Prog %1");                       // three digits
inline const QString rsFmtLongLabel = QStringLiteral("Programme %1");                   // three digits
inline const QString rsShortLabelNotLoaded = QStringLiteral("-");
inline const QString rsLongLabelNotLoaded = QStringLiteral("Programme non chargé");
inline const QString rsFmtLblProg = QStringLiteral("Programme séquenceur #%1 - %2");    // three digits, long label
inline const QString rsAppTitle = QStringLiteral("Vestrio");
inline const QString rsFmtAppTitle = QStringLiteral("Vestrio - [%1]");
inline const QString rsActProgSetName = QStringLiteral("Nom du programme...");
inline const QString rsFmtActProgSetName = QStringLiteral("Nom du programme %1...");    // three digits
inline const QString rsFmtSetNamesCaption = QStringLiteral("Nom du programme %1");      // three digits
inline const QString rsSetNamesShortPrompt = QStringLiteral("Nom court, Max 12 car. : ");
inline const QString rsSetNamesLongPrompt = QStringLiteral("Nom long, Max 128 car. : ");

// Program button caption and hint fragments.
inline const QString rsBtnProgCaption1 = QStringLiteral("<P align=\"center\"><FONT color=");
inline const QString rsBtnProgCaption3 = QStringLiteral(" size=\"14\"><B>");
inline const QString rsBtnProgCaption5 = QStringLiteral("</B></FONT>");
inline const QString rsBtnProgCaption6 = QStringLiteral("<br>");
inline const QString rsBtnProgCaption8 = QStringLiteral("</P>");
inline const QString rsBtnProgHint1 = QStringLiteral("<b><FONT color=\"#FFFF00\">Programme séquenceur #");
inline const QString rsBtnProgHint3 = QStringLiteral("</FONT></b><br>");
inline const QString rsBtnProgHint4 = QStringLiteral("<b><FONT color=\"#C0C0C0\">Nom : </FONT></b>");
inline const QString rsBtnProgHintLoaded = QStringLiteral("<FONT color=\"#00FF00\">");
inline const QString rsBtnProgHintNotLoaded = QStringLiteral("<FONT color=\"#FF0000\">");
inline const QString rsBtnProgHintNotLoadedText = QStringLiteral("<FONT color=\"#FF0000\">Programme non chargé</FONT>");
inline const QString rsFontEnd = QStringLiteral("</FONT>");

// Blackout and force buttons.
inline const QString rsBtnBlackoutCaption = QStringLiteral(
    "<P align=\"center\"><FONT color=\"#0000FF\" size=\"13\"><B>Blackout</B></FONT><br>Sorties ");
inline const QString rsOff = QStringLiteral("Off");
inline const QString rsOn = QStringLiteral("On");
inline const QString rsParagraphEnd = QStringLiteral("</P>");
inline const QString rsBtnBlackoutHint = QStringLiteral(
    "<b><FONT color=\"#FFFF00\">Désactivation générale des sorties</FONT></b><br>"
    "<b><FONT color=\"#C0C0C0\">Etat actuel : </FONT></b>");
inline const QString rsBtnBlackoutHintOff = QStringLiteral("<FONT color=\"#FF0000\">Sorties désactivées</FONT>");
inline const QString rsBtnBlackoutHintOn = QStringLiteral("<FONT color=\"#00FF00\">Sorties activées</FONT>");
inline const QString rsBtnForceOutsCaption = QStringLiteral(
    "<P align=\"center\"><FONT color=\"#00FFFF\"  size=\"13\"><B>Forçage</B></FONT><br>Sorties On</P>");

// ---- Grid editor ----
inline const QString rsGridHeaderFirst = QStringLiteral("-");
inline const QString rsGridHeaderDuration = QStringLiteral("Durée");
inline const QString rsGridOn = QStringLiteral("*");
inline const QString rsErrNotInteger = QStringLiteral("Cell does not contain integer value");

// ---- Preferences file ----
inline const QString rsKeySystemWriteTest = QStringLiteral("SystemWriteTest");
inline const QString rsSectionBlackOut = QStringLiteral("BlackOut");
inline const QString rsKeyBlackOutStopRun = QStringLiteral("BlackOutStopRun");
inline const QString rsSectionForced = QStringLiteral("Forced");
inline const QString rsKeyForcedMultiselect = QStringLiteral("ForcedMultiselect");
inline const QString rsKeyForcedOuts = QStringLiteral("ForcedOuts");
inline const QString rsKeyLptDriverLoadOnAppStartup = QStringLiteral("LptDriverLoadOnAppStartup");
inline const QString rsKeyLpt1Addr = QStringLiteral("Lpt1Addr");
inline const QString rsKeyLpt2Addr = QStringLiteral("Lpt2Addr");
inline const QString rsKeyLptCtrlAddDelay = QStringLiteral("LptCtrlAddDelay");
inline const QString rsKeyLptDataBlocDelay = QStringLiteral("LptDataBlocDelay");
inline const QString rsKeyLptCtrlDelay = QStringLiteral("LptCtrlDelay");
inline const QString rsSectionCom = QStringLiteral("Com");
inline const QString rsKeyCom1Addr = QStringLiteral("Com1Addr");
inline const QString rsKeyComRTSAddDelay = QStringLiteral("ComRTSAddDelay");
inline const QString rsKeyComRTSDelayBefore = QStringLiteral("ComRTSDelayBefore");
inline const QString rsKeyComRTSDelayAfter = QStringLiteral("ComRTSDelayAfter");
inline const QString rsSectionMisc = QStringLiteral("Misc");
inline const QString rsKeyGuiGridCellColorByGroupe = QStringLiteral("GuiGridCellColorByGroupe");
inline const QString rsSectionDebug = QStringLiteral("Debug");
inline const QString rsKeyDebugWriteInfosToDebugFile = QStringLiteral("DebugWriteInfosToDebugFile");
inline const QString rsDefaultForcedOuts = QStringLiteral("10000000000000000000000000000000");
// The window's own storage: placement and recent files, under the path "fmMain\".
inline const QString rsSectionPlacement = QStringLiteral("fmMain\\Placement");
inline const QString rsSectionRecentFiles = QStringLiteral("fmMain\\RecentFiles");

// ---- File commands ----
inline const QString rsFilterGroupOpen = QStringLiteral("Fichier groupe programmes (*.dat)|*.dat");
inline const QString rsFilterSingleOpen = QStringLiteral("Fichier programme unique (*.dat)|*.dat");
inline const QString rsFilterSingleSave = QStringLiteral("Fichier simple sequenceur (*.dat)|*.dat");
inline const QString rsFilterGroupSave = QStringLiteral("Fichier groupe sequenceur (*.dat)|*.dat");
inline const QString rsDefaultExt = QStringLiteral("dat");
inline const QString rsFmtProgSaveDefaultFile = QStringLiteral("Prog_%1.dat");  // three digits

// ---- Parallel port: the control lines of a "WriteControl" line, each followed by 0 or 1 ----
inline const QString rsLptStrobe = QStringLiteral("Strobe=");
inline const QString rsLptAutofeed = QStringLiteral("Autofeed=");
inline const QString rsLptInitLine = QStringLiteral("Init=");
inline const QString rsLptSelect = QStringLiteral("Select=");

// ---- Save prompt and recovery file ----
inline const QString rsRecoveryFile = QStringLiteral("recuperation.dat");
inline const QString rsSectionRecovery = QStringLiteral("Recovery");
inline const QString rsKeyRecoveryModified = QStringLiteral("Modified");
inline const QString rsKeyRecoveryBankModified = QStringLiteral("BankModified");
inline const QString rsKeyRecoveryGroupFile = QStringLiteral("GroupFile");
inline const QString rsKeyRecoveryProgFile = QStringLiteral("ProgFile%1");
inline const QString rsRecoveryQuestion = QStringLiteral(
    "Le logiciel a été fermé par le système alors que des programmes modifiés n'étaient pas sauvegardés.<br>"
    "Ils ont été conservés dans le fichier de récupération %1.<br><br>Rouvrir ces programmes ?");
inline const QString rsRecoveryWriteFailed = QStringLiteral("Impossible d'écrire le fichier de récupération %1");

// ---- Editing history, copy and paste of figures, fill patterns ----
inline const QString rsMnuEdit = QStringLiteral("Edition");
inline const QString rsActUndo = QStringLiteral("Annuler");
inline const QString rsActRedo = QStringLiteral("Rétablir");
inline const QString rsFmtActUndo = QStringLiteral("Annuler : %1");
inline const QString rsFmtActRedo = QStringLiteral("Rétablir : %1");
inline const QString rsActCopyRows = QStringLiteral("Copier les lignes");
inline const QString rsActCutRows = QStringLiteral("Couper les lignes");
inline const QString rsActPasteRows = QStringLiteral("Coller les lignes (au-dessus de la ligne sélectionnée)");
inline const QString rsActPasteRowsOver = QStringLiteral("Coller les lignes par-dessus (à partir de la ligne sélectionnée)");
inline const QString rsActPattern = QStringLiteral("Motif...");
// The names of the edits, shown after "Annuler : " and "Rétablir : ".
inline const QString rsEditToggle = QStringLiteral("sortie %1, ligne %2");
inline const QString rsEditDuration = QStringLiteral("durée, ligne %1");
inline const QString rsEditInsert = QStringLiteral("insertion, ligne %1");
inline const QString rsEditAdd = QStringLiteral("ajout d'une ligne");
inline const QString rsEditDelete = QStringLiteral("suppression, ligne %1");
inline const QString rsEditCut = QStringLiteral("couper %1 ligne(s)");
inline const QString rsEditPaste = QStringLiteral("coller %1 ligne(s), ligne %2");
inline const QString rsEditPasteOver = QStringLiteral("coller par-dessus %1 ligne(s), ligne %2");
inline const QString rsEditPattern = QStringLiteral("motif %1, %2 ligne(s)");
inline const QString rsEditNames = QStringLiteral("nom du programme");
inline const QString rsMsgPasteTooMany =
    QStringLiteral("Impossible de coller %1 ligne(s) : le programme dépasserait 999 lignes. Rien n'a été collé.");
inline const QString rsMsgPasteNotFigures = QStringLiteral(
    "Le presse-papiers ne contient pas de lignes de programme.<br>Chaque ligne doit avoir la forme "
    "32 chiffres 0 ou 1 (sortie 1 en premier), puis une virgule et la durée en ms.");
inline const QString rsMsgPatternTooMany =
    QStringLiteral("Impossible d'insérer %1 ligne(s) : le programme dépasserait 999 lignes.");
// The fill pattern dialog.
inline const QString rsPatternCaption = QStringLiteral("Motif");
inline const QString rsPatternOuts = QStringLiteral("Sorties :");
inline const QString rsPatternAllOuts = QStringLiteral("Toutes");
inline const QString rsPatternNoOuts = QStringLiteral("Aucune");
inline const QString rsPatternKind = QStringLiteral("Motif :");
inline const QString rsPatternSteps = QStringLiteral("Nombre de pas :");
inline const QString rsPatternDuration = QStringLiteral("Durée de chaque pas (ms) :");
inline const QString rsPatternInsertAt = QStringLiteral("Les lignes sont insérées au-dessus de la ligne %1.");
inline const QString rsPatternChase = QStringLiteral("Chenillard (une sortie à la fois, en avant)");
inline const QString rsPatternChaseBack = QStringLiteral("Chenillard (une sortie à la fois, en arrière)");
inline const QString rsPatternFillEmpty = QStringLiteral("Remplissage puis vidage");
inline const QString rsPatternAlternate = QStringLiteral("Alternance (impaires / paires)");
inline const QString rsPatternBlink = QStringLiteral("Tout allumé / tout éteint (clignotant)");
inline const QString rsPatternAllOn = QStringLiteral("Tout allumé");
inline const QString rsPatternAllOff = QStringLiteral("Tout éteint");
// Short names of the patterns, for "Annuler : motif %1, ...".
inline const QString rsPatternShortChase = QStringLiteral("chenillard");
inline const QString rsPatternShortChaseBack = QStringLiteral("chenillard arrière");
inline const QString rsPatternShortFillEmpty = QStringLiteral("remplissage");
inline const QString rsPatternShortAlternate = QStringLiteral("alternance");
inline const QString rsPatternShortBlink = QStringLiteral("clignotant");
inline const QString rsPatternShortAllOn = QStringLiteral("tout allumé");
inline const QString rsPatternShortAllOff = QStringLiteral("tout éteint");
inline const QString rsPatternOk = QStringLiteral("Insérer");
inline const QString rsPatternCancel = QStringLiteral("Annuler");
