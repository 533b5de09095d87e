// Fixed texts of Vestrio: section and key names of the files, captions, hints and messages.
// Every text stands exactly as the program shows or writes it.
#pragma once

#include <QString>

// ---- Program files and preferences: sections and keys ----
inline const QString rsSectionLpt = QStringLiteral("Lpt");
// These keys name entries of the program files. Like every section and key name, TIniFile matches
// them without regard to case, so "shortname" in a file reads as "ShortName". When a key is
// repeated, only its first occurrence is read.
inline const QString rsKeyLptInterfaceType = QStringLiteral("LptInterfaceType");
inline const QString rsKeyShortName = QStringLiteral("ShortName");
inline const QString rsKeyLongName = QStringLiteral("LongName");
// The caller must pass the number already padded to three digits, because QString::arg alone
// writes 7 as "7". Program 7 gives the section "Prog_007". A file spelling it "prog_007" still
// matches, since section names are compared without regard to case.
inline const QString rsFmtProgSection = QStringLiteral("Prog_%1");   // number in three digits
inline const QString rsFmtLineKey = QStringLiteral("Line_%1");       // number in three digits
// Paths_Init appends this name to AppPath (portable copy) or DataPath (installed copy) for
// DefaultGroupFileName, and to the share folder for ExampleGroupFileName. For an installed copy,
// rsAppFolderName below is used three times: as the subfolder made under each XDG base folder, as
// the subfolder under ../share/, and as the preferences file's base name. That last use gives
// vestrio.ini, so changing it moves every installed file.
inline const QString rsDefaultGroupFile = QStringLiteral("default.dat");
// The folder of an installed copy's files (~/.config/vestrio, share/vestrio ...).
inline const QString rsAppFolderName = QStringLiteral("vestrio");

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
// Both texts end with a blank, a dash and a blank, and hold no %1. The rest of the line is
// therefore appended to them, not substituted by arg.
inline const QString rsDebugProgStart = QStringLiteral("Prog Start - ");
inline const QString rsDebugProgStop = QStringLiteral("Prog Stop - ");
inline const QString rsDebugBlackout = QStringLiteral("Blackout - Toutes sorties désactivées");

// ---- File names beside the executable ----
inline const QString rsReadmeFile = QStringLiteral("a_lire.txt");
// Paths_Init uses this name twice. First, whether AppPath + this name can be written decides if
// the copy is portable. Then it is joined to AppPath or to the XDG state folder to give
// DebugFileName. Renaming it changes the portability probe as well as the log's name.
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
// The default names and the labels below take their number already in three digits. Program 4
// gives the default names "Prog. 004" and "Programme séquenceur 004", while the short label reads
// "Prog 004", with no dot after Prog.
inline const QString rsFmtDefaultLongName = QStringLiteral("Programme séquenceur %1");   // three digits
inline const QString rsNewProgShortName = QStringLiteral("New Prog");
inline const QString rsNewProgLongName = QStringLiteral("Nouveau programme");
inline const QString rsFmtShortLabel = QStringLiteral("Prog %1");                       // three digits
inline const QString rsFmtLongLabel = QStringLiteral("Programme %1");                   // three digits
// The not-loaded texts are a short and long pair, matching the two label formats above, but they
// carry no number.
inline const QString rsShortLabelNotLoaded = QStringLiteral("-");
inline const QString rsLongLabelNotLoaded = QStringLiteral("Programme non chargé");
// %1 takes the number in three digits and %2 the long label. With 5 and "Programme 005", it reads
// "Programme séquenceur #005 - Programme 005".
inline const QString rsFmtLblProg = QStringLiteral("Programme séquenceur #%1 - %2");    // three digits, long label
inline const QString rsAppTitle = QStringLiteral("Vestrio");
// %1 sits inside square brackets after the title: with "show", it reads "Vestrio - [show]".
// rsAppTitle is the same title without brackets.
inline const QString rsFmtAppTitle = QStringLiteral("Vestrio - [%1]");
inline const QString rsActProgSetName = QStringLiteral("Nom du programme...");
inline const QString rsFmtActProgSetName = QStringLiteral("Nom du programme %1...");    // three digits
inline const QString rsFmtSetNamesCaption = QStringLiteral("Nom du programme %1");      // three digits
// The 12- and 128-character limits exist here only as plain text in the prompts. No number in this
// file holds them, so a different limit has to be typed into these texts by hand.
inline const QString rsSetNamesShortPrompt = QStringLiteral("Nom court, Max 12 car. : ");
inline const QString rsSetNamesLongPrompt = QStringLiteral("Nom long, Max 128 car. : ");

// Program button caption and hint fragments.
inline const QString rsBtnProgCaption1 = QStringLiteral("<P align=\"center\"><FONT color=");
// The caption fragments are joined in number order, with values between them, and none has a %1.
// rsBtnProgCaption1 stops right after "color=", so a quoted colour must follow it. This fragment
// starts with a blank to separate that colour from the size attribute.
inline const QString rsBtnProgCaption3 = QStringLiteral(" size=\"14\"><B>");
inline const QString rsBtnProgCaption5 = QStringLiteral("</B></FONT>");
inline const QString rsBtnProgCaption6 = QStringLiteral("<br>");
inline const QString rsBtnProgCaption8 = QStringLiteral("</P>");
// The hint joins the same way. Fragment 1 ends with "#", ready for the program number. Fragment 3
// closes the yellow title line with <br>, and fragment 4 labels the name that follows it.
inline const QString rsBtnProgHint1 = QStringLiteral("<b><FONT color=\"#FFFF00\">Programme séquenceur #");
inline const QString rsBtnProgHint3 = QStringLiteral("</FONT></b><br>");
inline const QString rsBtnProgHint4 = QStringLiteral("<b><FONT color=\"#C0C0C0\">Nom : </FONT></b>");
// These two open a green or a red FONT tag and leave it open. The name goes after them, and
// rsFontEnd closes the tag. rsBtnProgHintNotLoadedText is already closed and stands alone.
inline const QString rsBtnProgHintLoaded = QStringLiteral("<FONT color=\"#00FF00\">");
inline const QString rsBtnProgHintNotLoaded = QStringLiteral("<FONT color=\"#FF0000\">");
inline const QString rsBtnProgHintNotLoadedText = QStringLiteral("<FONT color=\"#FF0000\">Programme non chargé</FONT>");
inline const QString rsFontEnd = QStringLiteral("</FONT>");

// Blackout and force buttons.
inline const QString rsBtnBlackoutCaption = QStringLiteral(
    "<P align=\"center\"><FONT color=\"#0000FF\" size=\"13\"><B>Blackout</B></FONT><br>Sorties ");
// rsBtnBlackoutCaption above ends inside its paragraph, after "Sorties ". One of these two words
// must follow, then rsParagraphEnd, so it ends "...<br>Sorties On</P>". rsBtnForceOutsCaption, by
// contrast, is complete as it stands.
inline const QString rsOff = QStringLiteral("Off");
inline const QString rsOn = QStringLiteral("On");
inline const QString rsParagraphEnd = QStringLiteral("</P>");
// Like the caption, this hint stops after "Etat actuel : " and expects one of the two closed state
// texts below: red for off, green for on.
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
// A run of 32 characters, each "0" or "1", with only the first character set. The count of 32
// matches the outputs 1 to 32 named throughout these texts, so a replacement must keep that
// length.
inline const QString rsDefaultForcedOuts = QStringLiteral("10000000000000000000000000000000");
// The window's own storage: placement and recent files, under the path "fmMain\".
inline const QString rsSectionPlacement = QStringLiteral("fmMain\\Placement");
// The doubled backslash in these C++ literals is a single backslash in the text, so the file holds
// sections such as [fmMain\Placement]. TIniFile treats that backslash as an ordinary character of
// the name.
inline const QString rsSectionRecentFiles = QStringLiteral("fmMain\\RecentFiles");

// ---- File commands ----
inline const QString rsFilterGroupOpen = QStringLiteral("Fichier groupe programmes (*.dat)|*.dat");
// Each filter joins a description and its pattern with "|", the pattern repeating what stands in
// brackets. All four filters share "*.dat", and rsDefaultExt carries no leading dot.
inline const QString rsFilterSingleOpen = QStringLiteral("Fichier programme unique (*.dat)|*.dat");
inline const QString rsFilterSingleSave = QStringLiteral("Fichier simple sequenceur (*.dat)|*.dat");
inline const QString rsFilterGroupSave = QStringLiteral("Fichier groupe sequenceur (*.dat)|*.dat");
inline const QString rsDefaultExt = QStringLiteral("dat");
// The number goes in three digits: program 3 gives "Prog_003.dat", the same stem as the
// rsFmtProgSection sections.
inline const QString rsFmtProgSaveDefaultFile = QStringLiteral("Prog_%1.dat");  // three digits

// ---- Parallel port: the control lines of a "WriteControl" line, each followed by 0 or 1 ----
inline const QString rsLptStrobe = QStringLiteral("Strobe=");
// Each name ends with "=" and takes "0" or "1" right after it. Together they give the four texts
// for the %3 to %6 slots of rsFmtLptWriteControl, e.g. "Strobe=1, Autofeed=0, Init=0, Select=1".
inline const QString rsLptAutofeed = QStringLiteral("Autofeed=");
inline const QString rsLptInitLine = QStringLiteral("Init=");
inline const QString rsLptSelect = QStringLiteral("Select=");

// ---- Save prompt and recovery file ----
inline const QString rsRecoveryFile = QStringLiteral("recuperation.dat");
// Unlike the program section formats, rsKeyRecoveryProgFile carries no note about three-digit
// padding, so program 2 gives "ProgFile2" unless the caller pads it. The recovery file's name
// carries no folder.
inline const QString rsSectionRecovery = QStringLiteral("Recovery");
inline const QString rsKeyRecoveryModified = QStringLiteral("Modified");
inline const QString rsKeyRecoveryBankModified = QStringLiteral("BankModified");
inline const QString rsKeyRecoveryGroupFile = QStringLiteral("GroupFile");
inline const QString rsKeyRecoveryProgFile = QStringLiteral("ProgFile%1");
// %1 is the recovery file's name. The breaks are HTML <br>, not "\n", so the question reads as
// intended only where rich text is rendered. rsRecoveryWriteFailed takes the same name in its %1.
inline const QString rsRecoveryQuestion = QStringLiteral(
    "Le logiciel a été fermé par le système alors que des programmes modifiés n'étaient pas sauvegardés.<br>"
    "Ils ont été conservés dans le fichier de récupération %1.<br><br>Rouvrir ces programmes ?");
inline const QString rsRecoveryWriteFailed = QStringLiteral("Impossible d'écrire le fichier de récupération %1");

// ---- Command line ----
inline const QString rsCmdUsage = QStringLiteral(
    "Usage : vestrio [FICHIER.dat] [--play N]\n"
    "Séquenceur 32 voies pour sorties parallèle, série et USB.\n\n"
    "  FICHIER.dat   ouvre ce groupe de programmes au démarrage (après default.dat)\n"
    "  --play N      sélectionne le programme N (1 à 8) et lance la lecture\n"
    "  --version     affiche la version\n"
    "  --help        affiche cette aide\n");
inline const QString rsCmdVersion = QStringLiteral("Vestrio %1\n");
// %1 is whatever followed --play, shown between French quotation marks, e.g. « 9 ». The range 1 to
// 8 is plain text both here and in rsCmdUsage, which uses "\n" breaks for the console rather than
// HTML.
inline const QString rsCmdBadPlay = QStringLiteral("--play attend un numéro de programme de 1 à 8 (reçu : « %1 »)");
inline const QString rsCmdUnknownOption = QStringLiteral("Option inconnue : %1");
inline const QString rsCmdTooManyFiles = QStringLiteral("Un seul fichier groupe peut être donné");
// ---- Options dialog, about box and help commands ----
inline const QString rsOptionsCaption = QStringLiteral("Options");
inline const QString rsTabBlackout = QStringLiteral("Blackout");
inline const QString rsTabForced = QStringLiteral("Forçage");
inline const QString rsTabInterface = QStringLiteral("Interface Hard");
inline const QString rsTabCom = QStringLiteral("COM ");
inline const QString rsTabLpt = QStringLiteral("LPT");
inline const QString rsTabUsb = QStringLiteral("USB");
inline const QString rsTabMisc = QStringLiteral("Divers");
inline const QString rsTabDebug = QStringLiteral("Debug");
inline const QString rsOptBlackoutStopRun = QStringLiteral(
    "<b>Arrêter défilement quand Blackout activé</b><br>"
    "Si coché, le programme en cours est mis en pause tant que les sorties sont désactivées. "
    "Sinon il continue de défiler, mais ses changements ne sont pas envoyés aux sorties.");
inline const QString rsOptForcedMultiselect = QStringLiteral(
    "<b>Authoriser l'activation simultanée de plusieurs sorties</b><br>"
    "Si coché, plusieurs sorties peuvent être sélectionnées pour le forçage. "
    "Sinon une seule sortie à la fois peut être forcée.");
inline const QString rsOptInterfaceTitle = QStringLiteral("<b>Type d'interface de sortie (interface physique)</b>");
// The interface choices share one layout: a bold title, <br>, then the outputs used. Each states
// its bit width and, where fewer than 32 outputs are driven, which outputs are ignored.
inline const QString rsOptLptInterface8 = QStringLiteral(
    "<b>Sortie sur 1 x 8 bits, avec 1 port LPT (LPT1)</b><br>"
    "Sorties 1 à 8 sur les lignes de données D0 à D7 de LPT1 ; les sorties 9 à 32 sont ignorées.");
inline const QString rsOptLptInterface8p8 = QStringLiteral(
    "<b>Sortie sur 2 x 8 bits, avec 2 ports LPT (LPT1 et LPT2)</b><br>"
    "Sorties 1 à 8 sur LPT1, sorties 9 à 16 sur LPT2 ; les sorties 17 à 32 sont ignorées.");
inline const QString rsOptLptInterface32 = QStringLiteral(
    "<b>Sortie sur 4 x 8 bits, avec 1 port LPT (LPT1)</b><br>"
    "Sorties 1 à 32 sur les lignes de données de LPT1 par groupes de 8, les lignes de contrôle "
    "indiquant le groupe actif.");
inline const QString rsOptComInterface32 = QStringLiteral(
    "<b>Sortie sur 1 x 32 bits, avec 1 port RS232 (COM)</b><br>"
    "Sorties 1 à 32 envoyées en série sur le port COM sélectionné.");
inline const QString rsOptUsbInterface32 = QStringLiteral(
    "<b>Sortie sur 1 x 32 bits, avec 1 port USB</b><br>"
    "Sorties 1 à 32 envoyées en série sur le port USB.");
inline const QString rsOptInterfaceRemarks = QStringLiteral(
    "<b>Remarques</b><br>"
    "- Les choix sur 32 bits nécessitent une interface matérielle spécifique.<br>"
    "- Le type d'interface de sortie est enregistré dans chaque fichier programme ou groupe de programmes.");
inline const QString rsOptComGroup = QStringLiteral("Port série");
inline const QString rsOptComDetected = QStringLiteral("Ports Com détectés : ");
inline const QString rsOptComNone = QStringLiteral("Aucun");
inline const QString rsOptComParam = QStringLiteral("<b>Paramètre port com</b> : Seul le numéro de port doit être spécifié");
inline const QString rsOptComNum = QStringLiteral("Adresse port série RS232");
inline const QString rsOptComNotAccessible = QStringLiteral("Port non accessible");
// The Linux device that a COM number opens: COM number, device path.
inline const QString rsFmtOptComDevice = QStringLiteral("COM%1 = %2");
// %1 is the COM number and %2 the device path in these formats. Together they cover a port with a
// device, one without, and one that is the system console and is never opened.
inline const QString rsFmtOptComNoDevice = QStringLiteral("COM%1 = aucun périphérique");
inline const QString rsFmtOptComConsole = QStringLiteral("COM%1 = %2 (console du système, jamais ouverte)");
inline const QString rsOptComRTSAddDelay = QStringLiteral(
    "<b>Ajouter délai si usage de port COM virtuel</b><br>"
    "Ajouter délai seulement si port COM virtuel et si ratées dans la transmission des données.");
inline const QString rsOptComRTSDelayBefore =
    QStringLiteral("Délai (en ms) avant envoi des données (après activation signal validation)");
inline const QString rsOptComRTSDelayAfter =
    QStringLiteral("Délai (en ms) après envoi des données (avant désactivation signal validation)");
inline const QString rsOptLptGroup = QStringLiteral("Ports parallèles");
// The two defaults are given in both bases and agree: 378h is 3×256 + 7×16 + 8 = 888, and 278h is
// 2×256 + 7×16 + 8 = 632. rsOptLptAddrHelp explains the h and d suffixes.
inline const QString rsOptLptAddr1 = QStringLiteral("Adresse port LPT1 (378h / 888d par défaut)");
inline const QString rsOptLptAddr2 = QStringLiteral("Adresse port LPT2 (278h / 632d par défaut)");
inline const QString rsOptLptAddrHelp = QStringLiteral(
    "Terminer le nombre par la lettre <b>h</b> pour une valeur hexadécimale ou <b>d</b> pour une valeur "
    "décimale. Exemple : <font color=\"#0000FF\">378h</font> et <font color=\"#0000FF\">888d</font> "
    "désignent le même port.");
inline const QString rsOptLptCtrlAddDelay = QStringLiteral(
    "<b>Ajouter délai entre paquets de données (modes 16 ou 32 voies)</b><br>"
    "Ajouter délai seulement si ratées dans la transmission des données.");
inline const QString rsOptLptDataBlocDelay = QStringLiteral("Délai (en ms) sur lignes données (mode 16 voies ou 32 voies)");
inline const QString rsOptLptCtrlDelay = QStringLiteral("Délai (en ms) sur lignes contrôle (modes 16)");
inline const QString rsOptLptDriverLoad = QStringLiteral(
    "<b>Charger le driver du port parallèle (LPT) au démarrage du logiciel</b><br>"
    "Si coché, le driver est chargé au démarrage du logiciel et déchargé à sa fermeture. "
    "Sinon il n'est chargé que pendant le mode On.<br><i>Option désactivée par défaut.</i>");
inline const QString rsOptUsbGroup = QStringLiteral("Ports USB");
// The link target is the bare word "readme", not a path, and the non-breaking spaces are HTML
// entities. The text therefore needs rich text with link handling to read as intended.
inline const QString rsOptUsbHelp = QStringLiteral(
    "La carte USB doit répondre à certains critères pour recevoir les commandes de ce logiciel : "
    "périphérique HID de Vendor ID 1234h et Product ID 1, dont le nom de produit contient "
    "«&nbsp;kelvora&nbsp;», recevant un rapport de sortie de 4 octets. Voir le <a href=\"readme\">fichier Lisez-moi</a>.");
inline const QString rsOptUsbLabel = QStringLiteral("Interface USB");
inline const QString rsOptUsbSearch = QStringLiteral("Rechercher l'interface USB");
inline const QString rsOptUsbDesign = QStringLiteral("Non détectée");
inline const QString rsOptGuiGridCellColorByGroupe = QStringLiteral(
    "<b>Différencier les sorties par groupes de 8 sorties</b><br>"
    "Les cellules des sorties de la grille programme sont teintées légèrement différemment "
    "par groupes de 8 sorties.");
inline const QString rsOptDebugWriteInfos = QStringLiteral(
    "<b>Activer le mode Debug</b><br>"
    "Le mode Debug écrit les actions et les valeurs du programme dans un fichier texte (debuglog.txt) "
    "et peut le ralentir : à laisser désactivé quand tout fonctionne bien.");
// Menus and commands.
inline const QString rsMenuEdit = QStringLiteral("Edition");
inline const QString rsMenuHelp = QStringLiteral("Aide");
inline const QString rsActAppOptions = QStringLiteral("Options");
inline const QString rsActAppHelpIndex = QStringLiteral("Index de l'aide");
inline const QString rsActAppReadme = QStringLiteral("Lisez-moi");
inline const QString rsActAppAbout = QStringLiteral("A propos...");
inline const QString rsActHidEnumerate = QStringLiteral("USB/HID -> Relancer énumération");
// About box.
inline const QString rsAboutCaption = QStringLiteral("A propos...");
inline const QString rsAboutProduct = QStringLiteral("<font color=\"#FF0000\">Vest</font><font color=\"#000000\">rio</font>");
inline const QString rsAboutSubtitle = QStringLiteral("Séquenceur logiciel 32 voies");
inline const QString rsAboutVersion = QStringLiteral("Version :");
inline const QString rsAboutCopyright = QStringLiteral("Copyright :");
inline const QString rsAboutComments = QStringLiteral("Commentaires :");
// The thanks text below ends with "\n", and rsAboutThanksOla also ends with "\n", so appending it
// keeps one entry per scrolled line. The last line becomes "et au projet Open Lighting
// Architecture (OLA)".
inline const QString rsAboutThanks = QStringLiteral("Remerciements");
// The thanks scroll upwards, one line after the other: the libraries this program is built on.
inline const QString rsAboutThanksText = QStringLiteral(
    "A la communauté Qt\n(Qt Core, Qt Gui, Qt Widgets, Qt Network, Qt SerialPort),\naux auteurs de hidapi et de libudev\n");
// Added to the thanks when the OLA output is built in.
inline const QString rsAboutThanksOla = QStringLiteral("et au projet Open Lighting Architecture (OLA)\n");
// ---- The window as the user sees it ----
// Qt's own catalog of standard texts (dialog buttons, file dialogs), loaded in French.
inline const QString rsQtCatalog = QStringLiteral("qt");
// ---- Outputs follow the front panel: serial port failures ----
// Logged once, whatever DebugOn says, when the serial output port fails while open.
inline const QString rsComWriteFailed = QStringLiteral("Système - Port COM en erreur : port fermé, trames suivantes ignorées.");
// Logged with DebugOn when the port at LPT1's address is missing or cannot be claimed.
inline const QString rsFmtLptPortUnavailable = QStringLiteral("Système - Port parallèle LPT_%1 indisponible.");
// ---- USB HID output ----
// The status texts; the inner double quotes belong to the texts.
inline const QString rsUsbDetected = QStringLiteral("Interface USB / HID \"kelvora\" detectée");
// The maker word is written as literal text in rsUsbDetected, rsUsbNotDetected, rsUsbNotAccessible
// and rsOptUsbHelp. None of them is built from rsUsbMakerWord, so changing the word means editing
// all five texts.
inline const QString rsUsbNotDetected = QStringLiteral("Interface USB / HID \"kelvora\" non detectée");
inline const QString rsUsbNotAccessible =
    QStringLiteral("Interface USB / HID \"kelvora\" détectée mais non accessible (droits)");
// The maker word looked for in the product name.
inline const QString rsUsbMakerWord = QStringLiteral("kelvora");
// Debug lines: a device error (product name, error number), the board taken (device node), given
// back, and seen but refused (device node, error number).
inline const QString rsFmtHidError = QStringLiteral("HID Error: %1 %2");
// The taken and released lines take the device node in %1. rsFmtUsbNotAccessible takes three
// values in order: the node, then two more, the last shown after "erreur".
inline const QString rsFmtUsbTaken = QStringLiteral("USB - Interface prise : %1");
inline const QString rsFmtUsbReleased = QStringLiteral("USB - Interface rendue : %1");
inline const QString rsFmtUsbNotAccessible = QStringLiteral("USB - %1 : %2, erreur %3");
// ---- Editing history, copy and paste of figures, fill patterns ----
inline const QString rsActUndo = QStringLiteral("Annuler");
inline const QString rsActRedo = QStringLiteral("Rétablir");
inline const QString rsFmtActUndo = QStringLiteral("Annuler : %1");
inline const QString rsFmtActRedo = QStringLiteral("Rétablir : %1");
inline const QString rsActCopyRows = QStringLiteral("Copier les lignes");
inline const QString rsActCutRows = QStringLiteral("Couper les lignes");
// The two paste commands differ only in where the rows go: above the selected row, or over the
// rows starting from the selected one.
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
// %1 takes one of the short pattern names below and %2 the row count. "chenillard" and 16 give
// "motif chenillard, 16 ligne(s)", which reads "Annuler : motif chenillard, 16 ligne(s)" in the
// undo command.
inline const QString rsEditPattern = QStringLiteral("motif %1, %2 ligne(s)");
inline const QString rsEditNames = QStringLiteral("nom du programme");
// The 999-line ceiling is plain text here and in rsMsgPatternTooMany, not a placeholder. Only the
// row count goes in through %1.
inline const QString rsMsgPasteTooMany =
    QStringLiteral("Impossible de coller %1 ligne(s) : le programme dépasserait 999 lignes. Rien n'a été collé.");
// The row format is stated in words: 32 digits 0 or 1 with output 1 first, a comma, then the
// duration in ms. A row with only output 1 on for 250 ms is "1", then 31 zeros, then ",250".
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
// The seven long pattern names here and the seven short ones below come in the same order, chase
// first and all-off last. A new pattern needs an entry in both lists.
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
// Network outputs: sACN (E1.31) and OLA.
inline const QString rsOptNetInterface32 = QStringLiteral(
    "<b>Sortie sur 1 x 32 bits, réseau sACN (E1.31)</b><br>"
    "Sorties 1 à 32 envoyées aux récepteurs sACN du réseau (onglet \"Réseau\").");
// This text and rsOptNetInterface32 above point to the tab by the literal word "Réseau", which is
// also rsOptTabNetwork. Renaming the tab means editing these texts too.
inline const QString rsOptOlaInterface32 = QStringLiteral(
    "<b>Sortie sur 1 x 32 bits, via OLA</b><br>"
    "Sorties 1 à 32 envoyées à un univers OLA (onglet \"Réseau\").");
inline const QString rsOptTabNetwork = QStringLiteral("Réseau");
inline const QString rsOptNetSacnGroup = QStringLiteral("sACN (E1.31)");
// These ranges are stated only as text. With 32 outputs, a first channel of 481 puts the last
// output on channel 481 + 31 = 512, the last channel of a DMX universe.
inline const QString rsOptNetUniverse = QStringLiteral("Univers (1-63999) :");
inline const QString rsOptNetDestination = QStringLiteral("Destination (vide = multicast) :");
inline const QString rsOptNetFirstChannel = QStringLiteral("Premier canal DMX (1-481) :");
inline const QString rsOptNetOnValue = QStringLiteral("Valeur envoyée pour « allumé » :");
inline const QString rsOptNetPriority = QStringLiteral("Priorité (0-200) :");
inline const QString rsOptNetSourceName = QStringLiteral("Nom de la source :");
inline const QString rsOptNetCid = QStringLiteral("CID : %1");
inline const QString rsOptNetOlaGroup = QStringLiteral("OLA");
inline const QString rsOptNetOlaUniverse = QStringLiteral("Univers OLA :");
inline const QString rsOlaConnected = QStringLiteral("OLA : connecté à olad");
inline const QString rsOlaDisconnected = QStringLiteral("OLA : olad ne répond pas");
inline const QString rsOlaNotBuilt = QStringLiteral("OLA : sortie non disponible (compilée sans libola)");
inline const QString rsFmtOlaConnectFailed = QStringLiteral("OLA : connexion à olad impossible, nouvel essai dans 1 s");
// In the OLA lines, %1 is the universe number. rsFmtSacnSendFailed takes the target in %1 and the
// reason in %2, and rsFmtSacnTerminated takes the sACN universe.
inline const QString rsFmtOlaConnected = QStringLiteral("OLA : connecté à olad, univers %1");
inline const QString rsFmtOlaSendFailed = QStringLiteral("OLA : envoi à l'univers %1 impossible, olad perdu");
inline const QString rsFmtSacnSendFailed = QStringLiteral("sACN : envoi vers %1 impossible : %2");
inline const QString rsFmtSacnTerminated = QStringLiteral("sACN : flux terminé (univers %1)");
inline const QString rsSectionNetwork = QStringLiteral("Network");
inline const QString rsKeyNetUniverse = QStringLiteral("NetUniverse");
inline const QString rsKeyNetDestination = QStringLiteral("NetDestination");
inline const QString rsKeyNetFirstChannel = QStringLiteral("NetFirstChannel");
inline const QString rsKeyNetOnValue = QStringLiteral("NetOnValue");
inline const QString rsKeyNetPriority = QStringLiteral("NetPriority");
inline const QString rsKeyNetSourceName = QStringLiteral("NetSourceName");
inline const QString rsKeyNetCid = QStringLiteral("NetCid");
inline const QString rsKeyOlaUniverse = QStringLiteral("OlaUniverse");
// ---- Texts of the windows, one home for each ----
// Buttons shared by the dialogs.
inline const QString rsDlgOk = QStringLiteral("OK");
// rsDlgCancel and rsActUndo are both "Annuler" but are separate constants, so changing one leaves
// the other as it is.
inline const QString rsDlgCancel = QStringLiteral("Annuler");
// Main window: the controls above the grid.
inline const QString rsMainProgSelect = QStringLiteral("Sélection programme séquenceur");
inline const QString rsMainMarkCom = QStringLiteral("COM");
inline const QString rsMainMarkLpt = QStringLiteral("LPT");
inline const QString rsMainMarkUsb = QStringLiteral("USB");
inline const QString rsMainMarkOla = QStringLiteral("OLA");
inline const QString rsMainChangeAtEnd =
    QStringLiteral("Attendre la fin du programme en cours avant de passer au dernier sélectionné");
inline const QString rsMainSpeed = QStringLiteral("Vitesse");
inline const QString rsMainSpeedProg = QStringLiteral("Vitesse spécifiée dans le programme");
inline const QString rsMainSpeedFixed = QStringLiteral("Vitesse fixe (manuelle)");
inline const QString rsMainMs = QStringLiteral("ms");
// The label above the grid until a program is shown (then rsFmtLblProg).
inline const QString rsLblProg = QStringLiteral("Programme séquenceur ");
inline const QString rsMainOn = QStringLiteral("ON");
inline const QString rsMainOff = QStringLiteral("OFF");
inline const QString rsMainProgNumber = QStringLiteral("Prog. ");
inline const QString rsMainLine = QStringLiteral("Ligne");
inline const QString rsMainAuto = QStringLiteral("Auto");
inline const QString rsMainManu = QStringLiteral("Manu");
inline const QString rsMainAllowChange = QStringLiteral("Autoriser modifications");
// The step navigator's hints.
inline const QString rsMainNavPause = QStringLiteral("Pause");
inline const QString rsMainNavPrev = QStringLiteral("Précédent");
inline const QString rsMainNavBack = QStringLiteral("Retour");
inline const QString rsMainNavStep = QStringLiteral("Pas");
inline const QString rsMainNavNext = QStringLiteral("Suivant");
// The lamps' hints.
inline const QString rsMainLedLptHint = QStringLiteral("Statut driver LPT");
inline const QString rsMainLedComHint = QStringLiteral("Statut port COM");
// Program button caption: the colour of the number, loaded or not, and the short name in brackets
// after the long one in the hint.
inline const QString rsBtnProgCaption2Loaded = QStringLiteral("\"#0000FF\"");
inline const QString rsBtnProgCaption2NotLoaded = QStringLiteral("\"#EFDFDF\"");
// These two pieces wrap the short name: a long name "Intro" with the short name "Int" gives "Intro
// (Int)" in the hint.
inline const QString rsBtnProgHintShortBegin = QStringLiteral(" (");
inline const QString rsBtnProgHintShortEnd = QStringLiteral(")");
// Main window: menus and commands.
inline const QString rsMenuFile = QStringLiteral("Fichier");
inline const QString rsMenuLoop = QStringLiteral("Bouclage");
inline const QString rsActFileOpenAll = QStringLiteral("Ouvrir groupe de programmes...");
inline const QString rsActFileSaveAll = QStringLiteral("Sauver groupe de programmes");
inline const QString rsActFileSaveAllAs = QStringLiteral("Sauver groupe de programmes sous...");
inline const QString rsActProgNew = QStringLiteral("Nouveau programme");
inline const QString rsActFileOpen = QStringLiteral("Ouvrir programme unique...");
inline const QString rsActFileSave = QStringLiteral("Sauver programme en cours de sélection");
inline const QString rsActFileSaveAs = QStringLiteral("Sauver programme en cours de sélection sous...");
inline const QString rsActAppClose = QStringLiteral("Quitter");
inline const QString rsActProgRunOnce = QStringLiteral("Boucle unique");
inline const QString rsActProgResetOnStop = QStringLiteral("Reset sur Stop");
inline const QString rsActGridFigureInsert = QStringLiteral("Inserer ligne (au-dessus de la ligne sélectionnée)");
inline const QString rsActGridFigureAdd = QStringLiteral("Ajouter ligne (tout à la fin)");
inline const QString rsActGridFigureDel = QStringLiteral("Supprimer ligne sélectionnée");
inline const QString rsActGridCopyToClipboardAsBmp =
    QStringLiteral("Copier grille programme comme image dans le presse papier");
// A recent file in the "Fichier" menu: its number (the accelerator), then its name.
inline const QString rsFmtMenuRecentFile = QStringLiteral("&%1 %2");
// The save prompt.
inline const QString rsProgSaveCaption = QStringLiteral("Sauvegarde des programmes séquenceur");
inline const QString rsProgSaveIntro = QStringLiteral(
    "<B>Un ou plusieurs programmes séquenceur ont été modifiés (ceux marqués en rouge)</B>.<br>"
    "Vous pouvez choisir entre sauver tous les programmes dans un fichier unique, ou sauver chaque programme de "
    "façon individuelle.");
inline const QString rsProgSaveAll = QStringLiteral(
    "<B>Sauver tous les programmes dans un fichier unique (groupe de programmes)</B><br>"
    "Dans ce cas, un seul nom de fichier vous est demandé, tous les programmes y seront stockés ensemble.");
inline const QString rsProgSaveAllLabel = QStringLiteral("Prgs");
inline const QString rsProgSaveSep = QStringLiteral(
    "<B>Sauver chaque programme de façon individuelle</B><br>"
    "Dans ce cas, un nom de fichier vous est demandé pour chaque programme qui a été modifié.<br>"
    "Si un même nom de fichier est spécifié pour plusieurs programmes, ce fichier constituera un fichier "
    "groupe de programmes.");
inline const QString rsFmtProgSaveSepLabel = QStringLiteral("Prg %1");  // program number
inline const QString rsProgSaveBrowse = QStringLiteral("...");
inline const QString rsProgSaveLegend = QStringLiteral("= programme modifié et non sauvegardé");
inline const QString rsProgSaveQuit = QStringLiteral("Continuer sans sauver");
inline const QString rsProgSaveSave = QStringLiteral("Sauver");
// Options dialog: one detected serial port in "Ports Com détectés : ", each followed by ", " (the
// last one's is removed).
inline const QString rsFmtOptComDetectedItem = QStringLiteral("COM%1, ");
// ---- Remote control (OSC, HTTP and the phone page) ----
inline const QString rsSectionRemote = QStringLiteral("Remote");
// RemotePrefs_Read and RemotePrefs_Write use these six keys in [Remote]. RemoteEnabled and
// RemoteLan are 0 or 1, the ports and ForceAutoRelease are integers held to their ranges, and
// RemoteToken is text. A key missing from the file keeps its default with no problem line.
inline const QString rsKeyRemoteEnabled = QStringLiteral("RemoteEnabled");
inline const QString rsKeyRemoteOscPort = QStringLiteral("OscPort");
inline const QString rsKeyRemoteHttpPort = QStringLiteral("HttpPort");
inline const QString rsKeyRemoteLan = QStringLiteral("RemoteLan");
inline const QString rsKeyRemoteToken = QStringLiteral("RemoteToken");
inline const QString rsKeyRemoteForceAutoRelease = QStringLiteral("ForceAutoRelease");
// A value of [Remote] out of its range (key, value read, default used).
inline const QString rsFmtRemotePrefOutOfRange =
    QStringLiteral("Préférences [Remote] : %1=%2 hors limites, valeur par défaut %3 utilisée");
// RemotePrefs_Read puts this text in the value slot of rsFmtRemotePrefOutOfRange in place of a
// refused token, and leaves the default empty. The line then ends "RemoteToken=(jeton illisible)
// hors limites, valeur par défaut  utilisée", with two blanks where a default would stand.
inline const QString rsRemoteTokenHidden = QStringLiteral("(jeton illisible)");
// The user's verbs refusing a value (the window's controls cannot give one; the remote control can).
inline const QString rsFmtVerbProgramRange = QStringLiteral("Programme %1 inconnu : de 1 à 8");
inline const QString rsFmtVerbOutputRange = QStringLiteral("Sortie %1 inconnue : de 1 à 32");
inline const QString rsFmtVerbFigureRange = QStringLiteral("Figure %1 absente : le programme en a de 1 à %2");
inline const QString rsFmtVerbNoFigure = QStringLiteral("Figure %1 absente : le programme %2 n'a aucune figure");
// Takes three values in order: the refused interval, then the lowest and the highest accepted, all
// in ms.
inline const QString rsFmtVerbIntervalRange = QStringLiteral("Intervalle %1 ms hors limites : de %2 à %3 ms");
inline const QString rsVerbOutputTest = QStringLiteral("Test des sorties en cours : commande refusée");
// Optional modules (a shared library loaded when its feature is used): name, then the reason.
inline const QString rsFmtModuleMissing = QStringLiteral("module %1 introuvable (cherché dans %2)");
// %1 is the module's name in both formats. rsFmtModuleMissing takes the folder searched in %2;
// this one takes the reason.
inline const QString rsFmtModuleBroken = QStringLiteral("module %1 illisible : %2");
// The remote control's state in the window and the debug log.
inline const QString rsFmtRemoteBannerOff = QStringLiteral("Télécommande arrêtée : %1");
inline const QString rsFmtRemoteStarted = QStringLiteral("Télécommande - OSC sur %1:%2 (UDP), HTTP sur %1:%3");
inline const QString rsRemoteStopped = QStringLiteral("Télécommande - arrêtée");
// %1 is a number of seconds. With 30, the default of ForceAutoRelease, the line ends "30 s après
// le dernier « on »".
inline const QString rsFmtRemoteAutoRelease =
    QStringLiteral("Télécommande - forçage relâché automatiquement, %1 s après le dernier « on »");
// The remote's requests refused (OSC replies /vestrio/error with the text; HTTP answers it as JSON).
inline const QString rsFmtRemoteUnknown = QStringLiteral("Adresse inconnue : %1");
// Of the refusal texts from rsFmtRemoteUnknown to rsFmtRemoteUnknownKey, only the unknown address,
// the unreadable number and the unknown state key carry a %1. The rest are fixed messages.
inline const QString rsFmtRemoteBadNumber = QStringLiteral("Nombre illisible : « %1 »");
inline const QString rsRemoteNeedSwitch = QStringLiteral("Valeur attendue : 1 ou 0 (on ou off)");
inline const QString rsRemoteNeedNumber = QStringLiteral("Valeur attendue : un nombre entier");
inline const QString rsRemoteOneArgument = QStringLiteral("Un seul argument attendu");
inline const QString rsRemoteBadArgument = QStringLiteral("Argument illisible : entier, réel, T ou F attendu");
inline const QString rsRemoteMethodPost = QStringLiteral("Cette adresse change l'état : méthode POST attendue");
inline const QString rsRemoteMethodGet = QStringLiteral("Cette adresse se lit : méthode GET attendue");
inline const QString rsRemoteUnauthorized =
    QStringLiteral("Jeton absent ou faux : en-tête « Authorization: Bearer <jeton> » attendu");
// The limits in these texts, 4 Kio per request and 8 subscribers, are written as plain text, not
// placeholders.
inline const QString rsRemoteTooLarge = QStringLiteral("Requête trop grande : 4 Kio au plus");
inline const QString rsRemoteTooMany = QStringLiteral("Trop de requêtes : réessayez dans un instant");
inline const QString rsRemoteTooManyStreams = QStringLiteral("Trop de pages ouvertes sur le flux d'état");
inline const QString rsRemoteBadHost = QStringLiteral("Hôte inconnu : la télécommande répond sur 127.0.0.1");
inline const QString rsRemoteBusy =
    QStringLiteral("Vestrio attend une réponse dans une de ses fenêtres : commande refusée");
inline const QString rsRemoteQueueFull = QStringLiteral("Trop de commandes en attente : commande perdue");
inline const QString rsRemoteTooManySubscribers = QStringLiteral("Trop d'abonnés : 8 au plus");
inline const QString rsFmtRemoteUnknownKey = QStringLiteral("Valeur d'état inconnue : %1");
// The remote's servers cannot listen (protocol, port, reason).
inline const QString rsFmtRemotePortInUse = QStringLiteral("le port %1 %2 est déjà utilisé par un autre programme");
// %1 is the protocol and %2 the port, e.g. "le port UDP 9770"; the refused form adds the reason in
// %3. They read as the reason after the colon of rsFmtRemoteBannerOff.
inline const QString rsFmtRemotePortRefused = QStringLiteral("le port %1 %2 ne peut pas être ouvert : %3");
inline const QString rsFmtRemoteHttpFailed = QStringLiteral("le serveur HTTP ne démarre pas sur le port %1");
inline const QString rsFmtRemoteModuleVersion = QStringLiteral("module de télécommande d'une autre version (%1)");
// A request in the debug log (face and sender, then the address; never the token).
inline const QString rsFmtRemoteLogRequest = QStringLiteral("Télécommande - %1 %2 : %3");
// The plain format takes the face, the sender and the address. This refused form adds the reason
// in %4, between brackets.
inline const QString rsFmtRemoteLogRefused = QStringLiteral("Télécommande - %1 %2 : %3 (%4)");
// Options dialog: the "Télécommande" tab.
inline const QString rsOptTabRemote = QStringLiteral("Télécommande");
inline const QString rsOptRemoteEnabled = QStringLiteral(
    "<b>Activer la télécommande</b><br>"
    "OSC (Companion, TouchOSC...) et HTTP (page pour téléphone, scripts) pilotent les programmes, le blackout et le forçage.");
// The port range in these labels matches RemoteRange::PortMin and PortMax, and "0 = jamais"
// matches ForceAutoRelease's 0, but only as text: changing RemoteRange leaves the labels as they
// are. The upper bound of 86400 s is not written in any label.
inline const QString rsOptRemoteOscPort = QStringLiteral("Port OSC (UDP, 1024-65535) :");
inline const QString rsOptRemoteHttpPort = QStringLiteral("Port HTTP (TCP, 1024-65535) :");
inline const QString rsOptRemoteLan = QStringLiteral("<b>Accessible depuis le réseau local</b> (sinon depuis ce PC seulement)");
inline const QString rsOptRemoteLanWarning = QStringLiteral("Toute machine du réseau pourra piloter les sorties");
inline const QString rsOptRemoteToken = QStringLiteral("Jeton :");
inline const QString rsOptRemoteCopy = QStringLiteral("Copier");
inline const QString rsOptRemoteRegenerate = QStringLiteral("Régénérer");
inline const QString rsOptRemoteAutoRelease = QStringLiteral("Relâcher un forçage à distance après (s, 0 = jamais) :");
// %1 receives the phone page's address.
inline const QString rsFmtOptRemotePage = QStringLiteral("Page du téléphone : %1");
inline const QString rsOptRemoteRunning = QStringLiteral("Télécommande en marche");
inline const QString rsOptRemoteOff = QStringLiteral("Télécommande arrêtée");
