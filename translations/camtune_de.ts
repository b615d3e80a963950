<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>camtune</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Interval unit</source>
        <translation>Intervalleinheit</translation>
    </message>
    <message>
        <source>Load Config File</source>
        <translation>Konfiguration laden</translation>
    </message>
    <message>
        <source>Default Config</source>
        <translation>Standardwerte</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation>Bildgröße</translation>
    </message>
    <message>
        <source>Video Size</source>
        <translation>Videogröße</translation>
    </message>
    <message>
        <source>Video Length</source>
        <translation>Videolänge</translation>
    </message>
    <message>
        <source>(5s-30s)</source>
        <translation>(5 s-30 s)</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervall</translation>
    </message>
    <message>
        <source> (3sec-60min)</source>
        <translation> (3 s-60 min)</translation>
    </message>
    <message>
        <source>PIR Sensitivity</source>
        <translation>PIR-Empfindlichkeit</translation>
    </message>
    <message>
        <source>Date Stamp</source>
        <translation>Datumsstempel</translation>
    </message>
    <message>
        <source>Record Audio</source>
        <translation>Tonaufnahme</translation>
    </message>
    <message>
        <source>Serial No.</source>
        <translation>Seriennr.</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Time-lapse</source>
        <translation>Zeitraffer</translation>
    </message>
    <message>
        <source>Org. Name</source>
        <translation>Org.-Name</translation>
    </message>
    <message>
        <source>MMS / 4G</source>
        <translation>MMS / 4G</translation>
    </message>
    <message>
        <source>Save Config File</source>
        <translation>Konfiguration speichern</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>Shot Number</source>
        <translation>Bildanzahl</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Timer</translation>
    </message>
    <message>
        <source>SD Cycle</source>
        <translation>SD-Zyklus</translation>
    </message>
    <message>
        <source>SMS Ctrl</source>
        <translation>SMS-Steuerung</translation>
    </message>
    <message>
        <source>GPS Switch</source>
        <translation>GPS-Schalter</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Picture+Video</source>
        <translation>Foto+Video</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Französisch</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spanisch</translation>
    </message>
    <message>
        <source>Portugues</source>
        <translation>Portugiesisch</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Niederländisch</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italienisch</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chinesisch</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russisch</translation>
    </message>
    <message>
        <source>Japenese</source>
        <translation>Japanisch</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Ungarisch</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polnisch</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Schwedisch</translation>
    </message>
    <message>
        <source>1 Photo</source>
        <translation>1 Foto</translation>
    </message>
    <message>
        <source>2 Photos</source>
        <translation>2 Fotos</translation>
    </message>
    <message>
        <source>3 Photos</source>
        <translation>3 Fotos</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Datum/Uhrzeit</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>Sek.</translation>
    </message>
    <message>
        <source>min</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>No SSL</source>
        <translation>Kein SSL</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>Illegal time!</source>
        <translation>Ungültige Uhrzeit!</translation>
    </message>
    <message>
        <source>Invalid timer!</source>
        <translation>Ungültiger Timer!</translation>
    </message>
    <message>
        <source>Invalid time-lapse!</source>
        <translation>Ungültiger Zeitraffer!</translation>
    </message>
    <message>
        <source>Invalid interval!</source>
        <translation>Ungültiges Intervall!</translation>
    </message>
    <message>
        <source>Interval must be 10 mins at least!</source>
        <translation>Das Intervall muss mindestens 10 Minuten betragen!</translation>
    </message>
    <message>
        <source>Null password!</source>
        <translation>Kein Passwort!</translation>
    </message>
    <message>
        <source>Null serial number!</source>
        <translation>Keine Seriennummer!</translation>
    </message>
    <message>
        <source>Empty name!</source>
        <translation>Kein Name!</translation>
    </message>
    <message>
        <source>Must be 8 characters!</source>
        <translation>Genau 8 Zeichen erforderlich!</translation>
    </message>
    <message>
        <source>输入的字符请不要多于 %1 个。</source>
        <translation>Bitte geben Sie höchstens %1 Zeichen ein.</translation>
    </message>
    <message>
        <source>请输入一个正整数。</source>
        <translation>Bitte geben Sie eine positive ganze Zahl ein.</translation>
    </message>
    <message>
        <source>请输入一个 0 至 255 之间的整数。</source>
        <translation>Bitte geben Sie eine ganze Zahl zwischen 0 und 255 ein.</translation>
    </message>
    <message>
        <source>Organization Name Setting</source>
        <translation>Organisationsname</translation>
    </message>
    <message>
        <source>Organization Name</source>
        <translation>Organisationsname</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Password Setting</source>
        <translation>Passwort festlegen</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Passwort anzeigen</translation>
    </message>
    <message>
        <source>SMS Control Setting</source>
        <translation>SMS-Steuerung</translation>
    </message>
    <message>
        <source>HH</source>
        <translation>Std</translation>
    </message>
    <message>
        <source>MM  </source>
        <translation>Min  </translation>
    </message>
    <message>
        <source>Interval hours</source>
        <translation>Intervall Stunden</translation>
    </message>
    <message>
        <source>Interval minutes</source>
        <translation>Intervall Minuten</translation>
    </message>
    <message>
        <source>Serial Number Setting</source>
        <translation>Seriennummer festlegen</translation>
    </message>
    <message>
        <source>Time-lapse Setting</source>
        <translation>Zeitraffer einstellen</translation>
    </message>
    <message>
        <source>SS</source>
        <translation>Sek</translation>
    </message>
    <message>
        <source>Time-lapse hours</source>
        <translation>Zeitraffer Stunden</translation>
    </message>
    <message>
        <source>Time-lapse minutes</source>
        <translation>Zeitraffer Minuten</translation>
    </message>
    <message>
        <source>Time-lapse seconds</source>
        <translation>Zeitraffer Sekunden</translation>
    </message>
    <message>
        <source>Timer-1</source>
        <translation>Timer 1</translation>
    </message>
    <message>
        <source>Timer-2</source>
        <translation>Timer 2</translation>
    </message>
    <message>
        <source>Timer-3</source>
        <translation>Timer 3</translation>
    </message>
    <message>
        <source>Start Time hours</source>
        <translation>Startzeit Stunden</translation>
    </message>
    <message>
        <source>Start Time minutes</source>
        <translation>Startzeit Minuten</translation>
    </message>
    <message>
        <source>Stop Time hours</source>
        <translation>Endzeit Stunden</translation>
    </message>
    <message>
        <source>Stop Time minutes</source>
        <translation>Endzeit Minuten</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Startzeit</translation>
    </message>
    <message>
        <source>Stop Time</source>
        <translation>Endzeit</translation>
    </message>
    <message>
        <source>Timer Setting</source>
        <translation>Timer einstellen</translation>
    </message>
    <message>
        <source>Config file(*.cfg)|*.cfg|All files(*.*)|*.*||</source>
        <translation>Konfigurationsdatei(*.cfg)|*.cfg|Alle Dateien(*.*)|*.*||</translation>
    </message>
    <message>
        <source>No Config File!</source>
        <translation>Keine Konfigurationsdatei!</translation>
    </message>
    <message>
        <source>File Size Error!</source>
        <translation>Falsche Dateigröße!</translation>
    </message>
    <message>
        <source>Save Config File OK!</source>
        <translation>Konfigurationsdatei gespeichert!</translation>
    </message>
    <message>
        <source>Restore default config,are you sure?</source>
        <translation>Standardkonfiguration wiederherstellen, sind Sie sicher?</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>无法保存文件。
%1</source>
        <translation>Die Datei kann nicht gespeichert werden.
%1</translation>
    </message>
    <message>
        <source>文件已写入，但系统未确认它已写到磁盘上。
%1</source>
        <translation>Die Datei wurde geschrieben, aber das System hat nicht bestätigt, dass sie den Datenträger erreicht hat.
%1</translation>
    </message>
    <message>
        <source>About Camtune</source>
        <translation>Über Camtune</translation>
    </message>
    <message>
        <source>Camtune 3.10 - settings editor for 4G/MMS trail cameras</source>
        <translation>Camtune 3.10 - Einstellungseditor für 4G/MMS-Wildkameras</translation>
    </message>
    <message>
        <source>Saves the settings file the camera reads from its SD card.</source>
        <translation>Speichert die Einstellungsdatei, die die Kamera von ihrer SD-Karte liest.</translation>
    </message>
    <message>
        <source>About Camtune...</source>
        <translation>Über Camtune...</translation>
    </message>
    <message>
        <source>Wrong Password!</source>
        <translation>Falsches Passwort!</translation>
    </message>
    <message>
        <source>The 4G parameter view is not available in this build.</source>
        <translation>Die 4G-Parameteransicht ist in diesem Build nicht verfügbar.</translation>
    </message>
    <message>
        <source>Please Input Password</source>
        <translation>Bitte Passwort eingeben</translation>
    </message>
    <message>
        <source>URL (MMSC)</source>
        <translation>URL (MMSC)</translation>
    </message>
    <message>
        <source>FTP Directory name</source>
        <translation>FTP-Ordnername</translation>
    </message>
    <message>
        <source>Must Existed</source>
        <translation>Muss existieren</translation>
    </message>
    <message>
        <source>Root</source>
        <translation>Wurzel</translation>
    </message>
    <message>
        <source>Specified</source>
        <translation>Angegeben</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Andere</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Einrichtung</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Netzbetreiber</translation>
    </message>
    <message>
        <source>MMS Option</source>
        <translation>MMS-Option</translation>
    </message>
    <message>
        <source>Data Option</source>
        <translation>Datenoption</translation>
    </message>
    <message>
        <source>Show 4G Parameters</source>
        <translation>4G-Parameter anzeigen</translation>
    </message>
    <message>
        <source>Provider database...</source>
        <translation>Anbieterdatenbank...</translation>
    </message>
    <message>
        <source>MMS APN</source>
        <translation>MMS-APN</translation>
    </message>
    <message>
        <source>APN</source>
        <translation>APN</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source> Password</source>
        <translation> Passwort</translation>
    </message>
    <message>
        <source>MMS Server</source>
        <translation>MMS-Server</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>(MMSC)</source>
        <translation>(MMSC)</translation>
    </message>
    <message>
        <source>Proxy (IP)</source>
        <translation>Proxy (IP)</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Data APN</source>
        <translation>Daten-APN</translation>
    </message>
    <message>
        <source>Phone Number</source>
        <translation>Telefonnummern</translation>
    </message>
    <message>
        <source>Phone 1</source>
        <translation>Telefon 1</translation>
    </message>
    <message>
        <source>Phone 2</source>
        <translation>Telefon 2</translation>
    </message>
    <message>
        <source>Phone 3</source>
        <translation>Telefon 3</translation>
    </message>
    <message>
        <source>SMTP Server</source>
        <translation>SMTP-Server</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>Verschlüsselung</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>FTP Server</source>
        <translation>FTP-Server</translation>
    </message>
    <message>
        <source>FTP Directory</source>
        <translation>FTP-Ordner</translation>
    </message>
    <message>
        <source>Recipient Email</source>
        <translation>Empfänger-E-Mail</translation>
    </message>
    <message>
        <source>MailBox 1</source>
        <translation>Postfach 1</translation>
    </message>
    <message>
        <source>MailBox 2</source>
        <translation>Postfach 2</translation>
    </message>
    <message>
        <source>MailBox 3</source>
        <translation>Postfach 3</translation>
    </message>
    <message>
        <source>MMS / 4G Setup</source>
        <translation>MMS / 4G einrichten</translation>
    </message>
    <message>
        <source>Save the changes to %1 before closing?</source>
        <translation>Änderungen an %1 vor dem Schließen speichern?</translation>
    </message>
    <message>
        <source>Save the new settings before closing?</source>
        <translation>Neue Einstellungen vor dem Schließen speichern?</translation>
    </message>
    <message>
        <source>Save the changes to %1 before loading %2?</source>
        <translation>Änderungen an %1 vor dem Laden von %2 speichern?</translation>
    </message>
    <message>
        <source>Save the new settings before loading %1?</source>
        <translation>Neue Einstellungen vor dem Laden von %1 speichern?</translation>
    </message>
    <message>
        <source>Provider Database</source>
        <translation>Anbieterdatenbank</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suche</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>Anbieter</translation>
    </message>
    <message>
        <source>Values for Manual mode</source>
        <translation>Werte für den Modus Manuell</translation>
    </message>
    <message>
        <source>Access point %1</source>
        <translation>Zugangspunkt %1</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(keiner)</translation>
    </message>
    <message>
        <source>No provider of any country matches the search.</source>
        <translation>Kein Anbieter eines Landes passt zur Suche.</translation>
    </message>
    <message>
        <source>The database gives no MMS port: the port stays as it is.</source>
        <translation>Die Datenbank nennt keinen MMS-Port: Der Port bleibt, wie er ist.</translation>
    </message>
    <message>
        <source>The database gives no MMS settings for this provider.</source>
        <translation>Die Datenbank nennt für diesen Anbieter keine MMS-Einstellungen.</translation>
    </message>
    <message>
        <source>(as it is)</source>
        <translation>(unverändert)</translation>
    </message>
    <message>
        <source>MMS account</source>
        <translation>MMS-Konto</translation>
    </message>
    <message>
        <source>MMS password</source>
        <translation>MMS-Passwort</translation>
    </message>
    <message>
        <source>Data account</source>
        <translation>Daten-Konto</translation>
    </message>
    <message>
        <source>Data password</source>
        <translation>Daten-Passwort</translation>
    </message>
    <message>
        <source>MMSC address</source>
        <translation>MMSC-Adresse</translation>
    </message>
    <message>
        <source>MMS proxy</source>
        <translation>MMS-Proxy</translation>
    </message>
    <message>
        <source>MMS port</source>
        <translation>MMS-Port</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>camtune - trail camera settings</source>
        <translation>camtune - Einstellungen der Wildkamera</translation>
    </message>
    <message>
        <source>Page language</source>
        <translation>Sprache der Seite</translation>
    </message>
    <message>
        <source>A configuration file dropped on this page is loaded.</source>
        <translation>Eine auf diese Seite gezogene Konfigurationsdatei wird geladen.</translation>
    </message>
    <message>
        <source>The page could not start: reload it, or open it in a recent Chrome, Edge, Firefox or Safari.</source>
        <translation>Die Seite konnte nicht starten: Laden Sie sie neu oder öffnen Sie sie in einem aktuellen Chrome, Edge, Firefox oder Safari.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
</context>
</TS>
