<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>camtune</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Interval unit</source>
        <translation>Interval unit</translation>
    </message>
    <message>
        <source>Load Config File</source>
        <translation>Load Config File</translation>
    </message>
    <message>
        <source>Default Config</source>
        <translation>Default Config</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation>Image Size</translation>
    </message>
    <message>
        <source>Video Size</source>
        <translation>Video Size</translation>
    </message>
    <message>
        <source>Video Length</source>
        <translation>Video Length</translation>
    </message>
    <message>
        <source>(5s-30s)</source>
        <translation>(5s-30s)</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source> (3sec-60min)</source>
        <translation> (3sec-60min)</translation>
    </message>
    <message>
        <source>PIR Sensitivity</source>
        <translation>PIR Sensitivity</translation>
    </message>
    <message>
        <source>Date Stamp</source>
        <translation>Date Stamp</translation>
    </message>
    <message>
        <source>Record Audio</source>
        <translation>Record Audio</translation>
    </message>
    <message>
        <source>Serial No.</source>
        <translation>Serial No.</translation>
    </message>
    <message>
        <source>On</source>
        <translation>On</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Time-lapse</source>
        <translation>Time-lapse</translation>
    </message>
    <message>
        <source>Org. Name</source>
        <translation>Org. Name</translation>
    </message>
    <message>
        <source>MMS / 4G</source>
        <translation>MMS / 4G</translation>
    </message>
    <message>
        <source>Save Config File</source>
        <translation>Save Config File</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Shot Number</source>
        <translation>Shot Number</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Timer</translation>
    </message>
    <message>
        <source>SD Cycle</source>
        <translation>SD Cycle</translation>
    </message>
    <message>
        <source>SMS Ctrl</source>
        <translation>SMS Ctrl</translation>
    </message>
    <message>
        <source>GPS Switch</source>
        <translation>GPS Switch</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Picture+Video</source>
        <translation>Picture+Video</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>French</source>
        <translation>French</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spanish</translation>
    </message>
    <message>
        <source>Portugues</source>
        <translation>Portugues</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Dutch</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italian</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chinese</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russian</translation>
    </message>
    <message>
        <source>Japenese</source>
        <translation>Japenese</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Hungarian</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polish</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Swedish</translation>
    </message>
    <message>
        <source>1 Photo</source>
        <translation>1 Photo</translation>
    </message>
    <message>
        <source>2 Photos</source>
        <translation>2 Photos</translation>
    </message>
    <message>
        <source>3 Photos</source>
        <translation>3 Photos</translation>
    </message>
    <message>
        <source>High</source>
        <translation>High</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Low</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Date/Time</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>sec</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>No SSL</source>
        <translation>No SSL</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Illegal time!</source>
        <translation>Illegal time!</translation>
    </message>
    <message>
        <source>Invalid timer!</source>
        <translation>Invalid timer!</translation>
    </message>
    <message>
        <source>Invalid time-lapse!</source>
        <translation>Invalid time-lapse!</translation>
    </message>
    <message>
        <source>Invalid interval!</source>
        <translation>Invalid interval!</translation>
    </message>
    <message>
        <source>Interval must be 10 mins at least!</source>
        <translation>Interval must be 10 mins at least!</translation>
    </message>
    <message>
        <source>Null password!</source>
        <translation>Null password!</translation>
    </message>
    <message>
        <source>Null serial number!</source>
        <translation>Null serial number!</translation>
    </message>
    <message>
        <source>Empty name!</source>
        <translation>Empty name!</translation>
    </message>
    <message>
        <source>Must be 8 characters!</source>
        <translation>Must be 8 characters!</translation>
    </message>
    <message>
        <source>输入的字符请不要多于 %1 个。</source>
        <translation>Enter no more than %1 characters.</translation>
    </message>
    <message>
        <source>请输入一个正整数。</source>
        <translation>Enter a positive whole number.</translation>
    </message>
    <message>
        <source>请输入一个 0 至 255 之间的整数。</source>
        <translation>Enter a whole number between 0 and 255.</translation>
    </message>
    <message>
        <source>Organization Name Setting</source>
        <translation>Organization Name Setting</translation>
    </message>
    <message>
        <source>Organization Name</source>
        <translation>Organization Name</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Password Setting</source>
        <translation>Password Setting</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Show password</translation>
    </message>
    <message>
        <source>SMS Control Setting</source>
        <translation>SMS Control Setting</translation>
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
        <translation>Interval hours</translation>
    </message>
    <message>
        <source>Interval minutes</source>
        <translation>Interval minutes</translation>
    </message>
    <message>
        <source>Serial Number Setting</source>
        <translation>Serial Number Setting</translation>
    </message>
    <message>
        <source>Time-lapse Setting</source>
        <translation>Time-lapse Setting</translation>
    </message>
    <message>
        <source>SS</source>
        <translation>SS</translation>
    </message>
    <message>
        <source>Time-lapse hours</source>
        <translation>Time-lapse hours</translation>
    </message>
    <message>
        <source>Time-lapse minutes</source>
        <translation>Time-lapse minutes</translation>
    </message>
    <message>
        <source>Time-lapse seconds</source>
        <translation>Time-lapse seconds</translation>
    </message>
    <message>
        <source>Timer-1</source>
        <translation>Timer-1</translation>
    </message>
    <message>
        <source>Timer-2</source>
        <translation>Timer-2</translation>
    </message>
    <message>
        <source>Timer-3</source>
        <translation>Timer-3</translation>
    </message>
    <message>
        <source>Start Time hours</source>
        <translation>Start Time hours</translation>
    </message>
    <message>
        <source>Start Time minutes</source>
        <translation>Start Time minutes</translation>
    </message>
    <message>
        <source>Stop Time hours</source>
        <translation>Stop Time hours</translation>
    </message>
    <message>
        <source>Stop Time minutes</source>
        <translation>Stop Time minutes</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ON</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Start Time</translation>
    </message>
    <message>
        <source>Stop Time</source>
        <translation>Stop Time</translation>
    </message>
    <message>
        <source>Timer Setting</source>
        <translation>Timer Setting</translation>
    </message>
    <message>
        <source>Config file(*.cfg)|*.cfg|All files(*.*)|*.*||</source>
        <translation>Config file(*.cfg)|*.cfg|All files(*.*)|*.*||</translation>
    </message>
    <message>
        <source>No Config File!</source>
        <translation>No Config File!</translation>
    </message>
    <message>
        <source>File Size Error!</source>
        <translation>File Size Error!</translation>
    </message>
    <message>
        <source>Save Config File OK!</source>
        <translation>Save Config File OK!</translation>
    </message>
    <message>
        <source>Restore default config,are you sure?</source>
        <translation>Restore default config,are you sure?</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>无法保存文件。
%1</source>
        <translation>Cannot save the file.
%1</translation>
    </message>
    <message>
        <source>文件已写入，但系统未确认它已写到磁盘上。
%1</source>
        <translation>The file was written, but the system did not confirm that it reached the disk.
%1</translation>
    </message>
    <message>
        <source>About Camtune</source>
        <translation>About Camtune</translation>
    </message>
    <message>
        <source>Camtune 3.10 - settings editor for 4G/MMS trail cameras</source>
        <translation>Camtune 3.10 - settings editor for 4G/MMS trail cameras</translation>
    </message>
    <message>
        <source>Saves the settings file the camera reads from its SD card.</source>
        <translation>Saves the settings file the camera reads from its SD card.</translation>
    </message>
    <message>
        <source>About Camtune...</source>
        <translation>About Camtune...</translation>
    </message>
    <message>
        <source>Wrong Password!</source>
        <translation>Wrong Password!</translation>
    </message>
    <message>
        <source>The 4G parameter view is not available in this build.</source>
        <translation>The 4G parameter view is not available in this build.</translation>
    </message>
    <message>
        <source>Please Input Password</source>
        <translation>Please Input Password</translation>
    </message>
    <message>
        <source>URL (MMSC)</source>
        <translation>URL (MMSC)</translation>
    </message>
    <message>
        <source>FTP Directory name</source>
        <translation>FTP Directory name</translation>
    </message>
    <message>
        <source>Must Existed</source>
        <translation>Must Existed</translation>
    </message>
    <message>
        <source>Root</source>
        <translation>Root</translation>
    </message>
    <message>
        <source>Specified</source>
        <translation>Specified</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Setup</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Country</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operator</translation>
    </message>
    <message>
        <source>MMS Option</source>
        <translation>MMS Option</translation>
    </message>
    <message>
        <source>Data Option</source>
        <translation>Data Option</translation>
    </message>
    <message>
        <source>Show 4G Parameters</source>
        <translation>Show 4G Parameters</translation>
    </message>
    <message>
        <source>Provider database...</source>
        <translation>Provider database...</translation>
    </message>
    <message>
        <source>MMS APN</source>
        <translation>MMS APN</translation>
    </message>
    <message>
        <source>APN</source>
        <translation>APN</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message>
        <source> Password</source>
        <translation> Password</translation>
    </message>
    <message>
        <source>MMS Server</source>
        <translation>MMS Server</translation>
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
        <translation>Data APN</translation>
    </message>
    <message>
        <source>Phone Number</source>
        <translation>Phone Number</translation>
    </message>
    <message>
        <source>Phone 1</source>
        <translation>Phone 1</translation>
    </message>
    <message>
        <source>Phone 2</source>
        <translation>Phone 2</translation>
    </message>
    <message>
        <source>Phone 3</source>
        <translation>Phone 3</translation>
    </message>
    <message>
        <source>SMTP Server</source>
        <translation>SMTP Server</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>Encrypt</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>FTP Server</source>
        <translation>FTP Server</translation>
    </message>
    <message>
        <source>FTP Directory</source>
        <translation>FTP Directory</translation>
    </message>
    <message>
        <source>Recipient Email</source>
        <translation>Recipient Email</translation>
    </message>
    <message>
        <source>MailBox 1</source>
        <translation>MailBox 1</translation>
    </message>
    <message>
        <source>MailBox 2</source>
        <translation>MailBox 2</translation>
    </message>
    <message>
        <source>MailBox 3</source>
        <translation>MailBox 3</translation>
    </message>
    <message>
        <source>MMS / 4G Setup</source>
        <translation>MMS / 4G Setup</translation>
    </message>
    <message>
        <source>Save the changes to %1 before closing?</source>
        <translation>Save the changes to %1 before closing?</translation>
    </message>
    <message>
        <source>Save the new settings before closing?</source>
        <translation>Save the new settings before closing?</translation>
    </message>
    <message>
        <source>Save the changes to %1 before loading %2?</source>
        <translation>Save the changes to %1 before loading %2?</translation>
    </message>
    <message>
        <source>Save the new settings before loading %1?</source>
        <translation>Save the new settings before loading %1?</translation>
    </message>
    <message>
        <source>Provider Database</source>
        <translation>Provider Database</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>Provider</translation>
    </message>
    <message>
        <source>Values for Manual mode</source>
        <translation>Values for Manual mode</translation>
    </message>
    <message>
        <source>Access point %1</source>
        <translation>Access point %1</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>No provider of any country matches the search.</source>
        <translation>No provider of any country matches the search.</translation>
    </message>
    <message>
        <source>The database gives no MMS port: the port stays as it is.</source>
        <translation>The database gives no MMS port: the port stays as it is.</translation>
    </message>
    <message>
        <source>The database gives no MMS settings for this provider.</source>
        <translation>The database gives no MMS settings for this provider.</translation>
    </message>
    <message>
        <source>(as it is)</source>
        <translation>(as it is)</translation>
    </message>
    <message>
        <source>MMS account</source>
        <translation>MMS account</translation>
    </message>
    <message>
        <source>MMS password</source>
        <translation>MMS password</translation>
    </message>
    <message>
        <source>Data account</source>
        <translation>Data account</translation>
    </message>
    <message>
        <source>Data password</source>
        <translation>Data password</translation>
    </message>
    <message>
        <source>MMSC address</source>
        <translation>MMSC address</translation>
    </message>
    <message>
        <source>MMS proxy</source>
        <translation>MMS proxy</translation>
    </message>
    <message>
        <source>MMS port</source>
        <translation>MMS port</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>camtune - trail camera settings</source>
        <translation>camtune - trail camera settings</translation>
    </message>
    <message>
        <source>Page language</source>
        <translation>Page language</translation>
    </message>
    <message>
        <source>A configuration file dropped on this page is loaded.</source>
        <translation>A configuration file dropped on this page is loaded.</translation>
    </message>
    <message>
        <source>The page could not start: reload it, or open it in a recent Chrome, Edge, Firefox or Safari.</source>
        <translation>The page could not start: reload it, or open it in a recent Chrome, Edge, Firefox or Safari.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
</TS>
