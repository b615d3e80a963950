<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>camtune</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Interval unit</source>
        <translation>Unité d&apos;intervalle</translation>
    </message>
    <message>
        <source>Load Config File</source>
        <translation>Charger la configuration</translation>
    </message>
    <message>
        <source>Default Config</source>
        <translation>Valeurs par défaut</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation>Taille d&apos;image</translation>
    </message>
    <message>
        <source>Video Size</source>
        <translation>Taille vidéo</translation>
    </message>
    <message>
        <source>Video Length</source>
        <translation>Durée vidéo</translation>
    </message>
    <message>
        <source>(5s-30s)</source>
        <translation>(5 s-30 s)</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervalle</translation>
    </message>
    <message>
        <source> (3sec-60min)</source>
        <translation> (3 s-60 min)</translation>
    </message>
    <message>
        <source>PIR Sensitivity</source>
        <translation>Sensibilité PIR</translation>
    </message>
    <message>
        <source>Date Stamp</source>
        <translation>Horodatage</translation>
    </message>
    <message>
        <source>Record Audio</source>
        <translation>Enregistrer le son</translation>
    </message>
    <message>
        <source>Serial No.</source>
        <translation>N° de série</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Marche</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>Time-lapse</source>
        <translation>Time-lapse</translation>
    </message>
    <message>
        <source>Org. Name</source>
        <translation>Nom d&apos;org.</translation>
    </message>
    <message>
        <source>MMS / 4G</source>
        <translation>MMS / 4G</translation>
    </message>
    <message>
        <source>Save Config File</source>
        <translation>Enregistrer la configuration</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Shot Number</source>
        <translation>Nombre de photos</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Minuterie</translation>
    </message>
    <message>
        <source>SD Cycle</source>
        <translation>Cycle SD</translation>
    </message>
    <message>
        <source>SMS Ctrl</source>
        <translation>Contrôle SMS</translation>
    </message>
    <message>
        <source>GPS Switch</source>
        <translation>GPS</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Photo</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>Picture+Video</source>
        <translation>Photo+Vidéo</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Anglais</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Espagnol</translation>
    </message>
    <message>
        <source>Portugues</source>
        <translation>Portugais</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Néerlandais</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italien</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chinois</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russe</translation>
    </message>
    <message>
        <source>Japenese</source>
        <translation>Japonais</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Hongrois</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polonais</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Suédois</translation>
    </message>
    <message>
        <source>1 Photo</source>
        <translation>1 photo</translation>
    </message>
    <message>
        <source>2 Photos</source>
        <translation>2 photos</translation>
    </message>
    <message>
        <source>3 Photos</source>
        <translation>3 photos</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Haute</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Basse</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Date/Heure</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>s</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>No SSL</source>
        <translation>Sans SSL</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>Illegal time!</source>
        <translation>Heure non valide !</translation>
    </message>
    <message>
        <source>Invalid timer!</source>
        <translation>Minuterie non valide !</translation>
    </message>
    <message>
        <source>Invalid time-lapse!</source>
        <translation>Time-lapse non valide !</translation>
    </message>
    <message>
        <source>Invalid interval!</source>
        <translation>Intervalle non valide !</translation>
    </message>
    <message>
        <source>Interval must be 10 mins at least!</source>
        <translation>L&apos;intervalle doit être d&apos;au moins 10 minutes !</translation>
    </message>
    <message>
        <source>Null password!</source>
        <translation>Mot de passe vide !</translation>
    </message>
    <message>
        <source>Null serial number!</source>
        <translation>Numéro de série vide !</translation>
    </message>
    <message>
        <source>Empty name!</source>
        <translation>Nom vide !</translation>
    </message>
    <message>
        <source>Must be 8 characters!</source>
        <translation>8 caractères requis !</translation>
    </message>
    <message>
        <source>输入的字符请不要多于 %1 个。</source>
        <translation>Veuillez saisir au plus %1 caractères.</translation>
    </message>
    <message>
        <source>请输入一个正整数。</source>
        <translation>Veuillez saisir un entier positif.</translation>
    </message>
    <message>
        <source>请输入一个 0 至 255 之间的整数。</source>
        <translation>Veuillez saisir un entier compris entre 0 et 255.</translation>
    </message>
    <message>
        <source>Organization Name Setting</source>
        <translation>Nom de l&apos;organisation</translation>
    </message>
    <message>
        <source>Organization Name</source>
        <translation>Nom de l&apos;organisation</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Password Setting</source>
        <translation>Définir le mot de passe</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Afficher le mot de passe</translation>
    </message>
    <message>
        <source>SMS Control Setting</source>
        <translation>Contrôle par SMS</translation>
    </message>
    <message>
        <source>HH</source>
        <translation>HH</translation>
    </message>
    <message>
        <source>MM  </source>
        <translation>MM  </translation>
    </message>
    <message>
        <source>Interval hours</source>
        <translation>Intervalle heures</translation>
    </message>
    <message>
        <source>Interval minutes</source>
        <translation>Intervalle minutes</translation>
    </message>
    <message>
        <source>Serial Number Setting</source>
        <translation>Définir le numéro de série</translation>
    </message>
    <message>
        <source>Time-lapse Setting</source>
        <translation>Réglage du time-lapse</translation>
    </message>
    <message>
        <source>SS</source>
        <translation>SS</translation>
    </message>
    <message>
        <source>Time-lapse hours</source>
        <translation>Time-lapse heures</translation>
    </message>
    <message>
        <source>Time-lapse minutes</source>
        <translation>Time-lapse minutes</translation>
    </message>
    <message>
        <source>Time-lapse seconds</source>
        <translation>Time-lapse secondes</translation>
    </message>
    <message>
        <source>Timer-1</source>
        <translation>Minuterie 1</translation>
    </message>
    <message>
        <source>Timer-2</source>
        <translation>Minuterie 2</translation>
    </message>
    <message>
        <source>Timer-3</source>
        <translation>Minuterie 3</translation>
    </message>
    <message>
        <source>Start Time hours</source>
        <translation>Heure de début heures</translation>
    </message>
    <message>
        <source>Start Time minutes</source>
        <translation>Heure de début minutes</translation>
    </message>
    <message>
        <source>Stop Time hours</source>
        <translation>Heure de fin heures</translation>
    </message>
    <message>
        <source>Stop Time minutes</source>
        <translation>Heure de fin minutes</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Heure de début</translation>
    </message>
    <message>
        <source>Stop Time</source>
        <translation>Heure de fin</translation>
    </message>
    <message>
        <source>Timer Setting</source>
        <translation>Réglage des minuteries</translation>
    </message>
    <message>
        <source>Config file(*.cfg)|*.cfg|All files(*.*)|*.*||</source>
        <translation>Fichier de configuration(*.cfg)|*.cfg|Tous les fichiers(*.*)|*.*||</translation>
    </message>
    <message>
        <source>No Config File!</source>
        <translation>Aucun fichier de configuration !</translation>
    </message>
    <message>
        <source>File Size Error!</source>
        <translation>Taille de fichier incorrecte !</translation>
    </message>
    <message>
        <source>Save Config File OK!</source>
        <translation>Fichier de configuration enregistré !</translation>
    </message>
    <message>
        <source>Restore default config,are you sure?</source>
        <translation>Restaurer la configuration par défaut, êtes-vous sûr ?</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>无法保存文件。
%1</source>
        <translation>Impossible d&apos;enregistrer le fichier.
%1</translation>
    </message>
    <message>
        <source>文件已写入，但系统未确认它已写到磁盘上。
%1</source>
        <translation>Le fichier a été écrit, mais le système n&apos;a pas confirmé qu&apos;il a atteint le disque.
%1</translation>
    </message>
    <message>
        <source>About Camtune</source>
        <translation>À propos de Camtune</translation>
    </message>
    <message>
        <source>Camtune 3.10 - settings editor for 4G/MMS trail cameras</source>
        <translation>Camtune 3.10 - éditeur de réglages pour caméras de chasse 4G/MMS</translation>
    </message>
    <message>
        <source>Saves the settings file the camera reads from its SD card.</source>
        <translation>Enregistre le fichier de réglages que la caméra lit sur sa carte SD.</translation>
    </message>
    <message>
        <source>About Camtune...</source>
        <translation>À propos de Camtune...</translation>
    </message>
    <message>
        <source>Wrong Password!</source>
        <translation>Mot de passe incorrect !</translation>
    </message>
    <message>
        <source>The 4G parameter view is not available in this build.</source>
        <translation>L&apos;affichage des paramètres 4G n&apos;est pas disponible dans cette version.</translation>
    </message>
    <message>
        <source>Please Input Password</source>
        <translation>Veuillez saisir le mot de passe</translation>
    </message>
    <message>
        <source>URL (MMSC)</source>
        <translation>URL (MMSC)</translation>
    </message>
    <message>
        <source>FTP Directory name</source>
        <translation>Nom du dossier FTP</translation>
    </message>
    <message>
        <source>Must Existed</source>
        <translation>Doit exister</translation>
    </message>
    <message>
        <source>Root</source>
        <translation>Racine</translation>
    </message>
    <message>
        <source>Specified</source>
        <translation>Spécifié</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Autre</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Pays</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Opérateur</translation>
    </message>
    <message>
        <source>MMS Option</source>
        <translation>Option MMS</translation>
    </message>
    <message>
        <source>Data Option</source>
        <translation>Option données</translation>
    </message>
    <message>
        <source>Show 4G Parameters</source>
        <translation>Afficher les paramètres 4G</translation>
    </message>
    <message>
        <source>Provider database...</source>
        <translation>Base des opérateurs...</translation>
    </message>
    <message>
        <source>MMS APN</source>
        <translation>APN MMS</translation>
    </message>
    <message>
        <source>APN</source>
        <translation>APN</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Compte</translation>
    </message>
    <message>
        <source> Password</source>
        <translation> Mot de passe</translation>
    </message>
    <message>
        <source>MMS Server</source>
        <translation>Serveur MMS</translation>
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
        <translation>APN données</translation>
    </message>
    <message>
        <source>Phone Number</source>
        <translation>Numéros de téléphone</translation>
    </message>
    <message>
        <source>Phone 1</source>
        <translation>Téléphone 1</translation>
    </message>
    <message>
        <source>Phone 2</source>
        <translation>Téléphone 2</translation>
    </message>
    <message>
        <source>Phone 3</source>
        <translation>Téléphone 3</translation>
    </message>
    <message>
        <source>SMTP Server</source>
        <translation>Serveur SMTP</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>Chiffrement</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Serveur</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>FTP Server</source>
        <translation>Serveur FTP</translation>
    </message>
    <message>
        <source>FTP Directory</source>
        <translation>Dossier FTP</translation>
    </message>
    <message>
        <source>Recipient Email</source>
        <translation>E-mail des destinataires</translation>
    </message>
    <message>
        <source>MailBox 1</source>
        <translation>Boîte mail 1</translation>
    </message>
    <message>
        <source>MailBox 2</source>
        <translation>Boîte mail 2</translation>
    </message>
    <message>
        <source>MailBox 3</source>
        <translation>Boîte mail 3</translation>
    </message>
    <message>
        <source>MMS / 4G Setup</source>
        <translation>Configuration MMS / 4G</translation>
    </message>
    <message>
        <source>Save the changes to %1 before closing?</source>
        <translation>Enregistrer les modifications de %1 avant de fermer ?</translation>
    </message>
    <message>
        <source>Save the new settings before closing?</source>
        <translation>Enregistrer les nouveaux réglages avant de fermer ?</translation>
    </message>
    <message>
        <source>Save the changes to %1 before loading %2?</source>
        <translation>Enregistrer les modifications de %1 avant de charger %2 ?</translation>
    </message>
    <message>
        <source>Save the new settings before loading %1?</source>
        <translation>Enregistrer les nouveaux réglages avant de charger %1 ?</translation>
    </message>
    <message>
        <source>Provider Database</source>
        <translation>Base des opérateurs</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Recherche</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>Opérateur</translation>
    </message>
    <message>
        <source>Values for Manual mode</source>
        <translation>Valeurs pour le mode Manuel</translation>
    </message>
    <message>
        <source>Access point %1</source>
        <translation>Point d’accès %1</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(aucun)</translation>
    </message>
    <message>
        <source>No provider of any country matches the search.</source>
        <translation>Aucun opérateur d’aucun pays ne correspond à la recherche.</translation>
    </message>
    <message>
        <source>The database gives no MMS port: the port stays as it is.</source>
        <translation>La base ne donne aucun port MMS : le port reste tel quel.</translation>
    </message>
    <message>
        <source>The database gives no MMS settings for this provider.</source>
        <translation>La base ne donne aucun réglage MMS pour cet opérateur.</translation>
    </message>
    <message>
        <source>(as it is)</source>
        <translation>(inchangé)</translation>
    </message>
    <message>
        <source>MMS account</source>
        <translation>Compte MMS</translation>
    </message>
    <message>
        <source>MMS password</source>
        <translation>Mot de passe MMS</translation>
    </message>
    <message>
        <source>Data account</source>
        <translation>Compte données</translation>
    </message>
    <message>
        <source>Data password</source>
        <translation>Mot de passe données</translation>
    </message>
    <message>
        <source>MMSC address</source>
        <translation>Adresse MMSC</translation>
    </message>
    <message>
        <source>MMS proxy</source>
        <translation>Proxy MMS</translation>
    </message>
    <message>
        <source>MMS port</source>
        <translation>Port MMS</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>camtune - trail camera settings</source>
        <translation>camtune - réglages de la caméra de chasse</translation>
    </message>
    <message>
        <source>Page language</source>
        <translation>Langue de la page</translation>
    </message>
    <message>
        <source>A configuration file dropped on this page is loaded.</source>
        <translation>Un fichier de configuration déposé sur cette page est chargé.</translation>
    </message>
    <message>
        <source>The page could not start: reload it, or open it in a recent Chrome, Edge, Firefox or Safari.</source>
        <translation>La page n&apos;a pas pu démarrer : rechargez-la ou ouvrez-la dans une version récente de Chrome, Edge, Firefox ou Safari.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
</context>
</TS>
