<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>camtune</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Interval unit</source>
        <translation>Unidad de intervalo</translation>
    </message>
    <message>
        <source>Load Config File</source>
        <translation>Cargar configuración</translation>
    </message>
    <message>
        <source>Default Config</source>
        <translation>Valores predeterminados</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation>Tamaño de imagen</translation>
    </message>
    <message>
        <source>Video Size</source>
        <translation>Tamaño de vídeo</translation>
    </message>
    <message>
        <source>Video Length</source>
        <translation>Duración de vídeo</translation>
    </message>
    <message>
        <source>(5s-30s)</source>
        <translation>(5 s-30 s)</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervalo</translation>
    </message>
    <message>
        <source> (3sec-60min)</source>
        <translation> (3 s-60 min)</translation>
    </message>
    <message>
        <source>PIR Sensitivity</source>
        <translation>Sensibilidad PIR</translation>
    </message>
    <message>
        <source>Date Stamp</source>
        <translation>Marca de fecha</translation>
    </message>
    <message>
        <source>Record Audio</source>
        <translation>Grabar audio</translation>
    </message>
    <message>
        <source>Serial No.</source>
        <translation>N.º de serie</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Encendido</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Apagado</translation>
    </message>
    <message>
        <source>Time-lapse</source>
        <translation>Timelapse</translation>
    </message>
    <message>
        <source>Org. Name</source>
        <translation>Nombre org.</translation>
    </message>
    <message>
        <source>MMS / 4G</source>
        <translation>MMS / 4G</translation>
    </message>
    <message>
        <source>Save Config File</source>
        <translation>Guardar configuración</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Shot Number</source>
        <translation>Número de fotos</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Temporizador</translation>
    </message>
    <message>
        <source>SD Cycle</source>
        <translation>Ciclo SD</translation>
    </message>
    <message>
        <source>SMS Ctrl</source>
        <translation>Control SMS</translation>
    </message>
    <message>
        <source>GPS Switch</source>
        <translation>GPS</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Picture+Video</source>
        <translation>Foto+Vídeo</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Inglés</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francés</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>Portugues</source>
        <translation>Portugués</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Neerlandés</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chino</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Ruso</translation>
    </message>
    <message>
        <source>Japenese</source>
        <translation>Japonés</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Húngaro</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polaco</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Sueco</translation>
    </message>
    <message>
        <source>1 Photo</source>
        <translation>1 foto</translation>
    </message>
    <message>
        <source>2 Photos</source>
        <translation>2 fotos</translation>
    </message>
    <message>
        <source>3 Photos</source>
        <translation>3 fotos</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baja</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Fecha/Hora</translation>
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
        <translation>Apagado</translation>
    </message>
    <message>
        <source>No SSL</source>
        <translation>Sin SSL</translation>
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
        <translation>¡Hora no válida!</translation>
    </message>
    <message>
        <source>Invalid timer!</source>
        <translation>¡Temporizador no válido!</translation>
    </message>
    <message>
        <source>Invalid time-lapse!</source>
        <translation>¡Timelapse no válido!</translation>
    </message>
    <message>
        <source>Invalid interval!</source>
        <translation>¡Intervalo no válido!</translation>
    </message>
    <message>
        <source>Interval must be 10 mins at least!</source>
        <translation>¡El intervalo debe ser de al menos 10 minutos!</translation>
    </message>
    <message>
        <source>Null password!</source>
        <translation>¡Contraseña vacía!</translation>
    </message>
    <message>
        <source>Null serial number!</source>
        <translation>¡Número de serie vacío!</translation>
    </message>
    <message>
        <source>Empty name!</source>
        <translation>¡Nombre vacío!</translation>
    </message>
    <message>
        <source>Must be 8 characters!</source>
        <translation>¡Debe tener 8 caracteres!</translation>
    </message>
    <message>
        <source>输入的字符请不要多于 %1 个。</source>
        <translation>Introduzca como máximo %1 caracteres.</translation>
    </message>
    <message>
        <source>请输入一个正整数。</source>
        <translation>Introduzca un número entero positivo.</translation>
    </message>
    <message>
        <source>请输入一个 0 至 255 之间的整数。</source>
        <translation>Introduzca un número entero entre 0 y 255.</translation>
    </message>
    <message>
        <source>Organization Name Setting</source>
        <translation>Nombre de la organización</translation>
    </message>
    <message>
        <source>Organization Name</source>
        <translation>Nombre de la organización</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Password Setting</source>
        <translation>Configurar contraseña</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Mostrar contraseña</translation>
    </message>
    <message>
        <source>SMS Control Setting</source>
        <translation>Control por SMS</translation>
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
        <translation>Intervalo horas</translation>
    </message>
    <message>
        <source>Interval minutes</source>
        <translation>Intervalo minutos</translation>
    </message>
    <message>
        <source>Serial Number Setting</source>
        <translation>Configurar número de serie</translation>
    </message>
    <message>
        <source>Time-lapse Setting</source>
        <translation>Configurar timelapse</translation>
    </message>
    <message>
        <source>SS</source>
        <translation>SS</translation>
    </message>
    <message>
        <source>Time-lapse hours</source>
        <translation>Timelapse horas</translation>
    </message>
    <message>
        <source>Time-lapse minutes</source>
        <translation>Timelapse minutos</translation>
    </message>
    <message>
        <source>Time-lapse seconds</source>
        <translation>Timelapse segundos</translation>
    </message>
    <message>
        <source>Timer-1</source>
        <translation>Temporizador 1</translation>
    </message>
    <message>
        <source>Timer-2</source>
        <translation>Temporizador 2</translation>
    </message>
    <message>
        <source>Timer-3</source>
        <translation>Temporizador 3</translation>
    </message>
    <message>
        <source>Start Time hours</source>
        <translation>Hora de inicio horas</translation>
    </message>
    <message>
        <source>Start Time minutes</source>
        <translation>Hora de inicio minutos</translation>
    </message>
    <message>
        <source>Stop Time hours</source>
        <translation>Hora de fin horas</translation>
    </message>
    <message>
        <source>Stop Time minutes</source>
        <translation>Hora de fin minutos</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>Activado</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Hora de inicio</translation>
    </message>
    <message>
        <source>Stop Time</source>
        <translation>Hora de fin</translation>
    </message>
    <message>
        <source>Timer Setting</source>
        <translation>Configurar temporizadores</translation>
    </message>
    <message>
        <source>Config file(*.cfg)|*.cfg|All files(*.*)|*.*||</source>
        <translation>Archivo de configuración(*.cfg)|*.cfg|Todos los archivos(*.*)|*.*||</translation>
    </message>
    <message>
        <source>No Config File!</source>
        <translation>¡No hay archivo de configuración!</translation>
    </message>
    <message>
        <source>File Size Error!</source>
        <translation>¡Tamaño de archivo incorrecto!</translation>
    </message>
    <message>
        <source>Save Config File OK!</source>
        <translation>¡Archivo de configuración guardado!</translation>
    </message>
    <message>
        <source>Restore default config,are you sure?</source>
        <translation>¿Restaurar la configuración predeterminada? ¿Está seguro?</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>无法保存文件。
%1</source>
        <translation>No se puede guardar el archivo.
%1</translation>
    </message>
    <message>
        <source>文件已写入，但系统未确认它已写到磁盘上。
%1</source>
        <translation>El archivo se escribió, pero el sistema no confirmó que llegara al disco.
%1</translation>
    </message>
    <message>
        <source>About Camtune</source>
        <translation>Acerca de Camtune</translation>
    </message>
    <message>
        <source>Camtune 3.10 - settings editor for 4G/MMS trail cameras</source>
        <translation>Camtune 3.10 - editor de ajustes para cámaras de caza 4G/MMS</translation>
    </message>
    <message>
        <source>Saves the settings file the camera reads from its SD card.</source>
        <translation>Guarda el archivo de ajustes que la cámara lee de su tarjeta SD.</translation>
    </message>
    <message>
        <source>About Camtune...</source>
        <translation>Acerca de Camtune...</translation>
    </message>
    <message>
        <source>Wrong Password!</source>
        <translation>¡Contraseña incorrecta!</translation>
    </message>
    <message>
        <source>The 4G parameter view is not available in this build.</source>
        <translation>La vista de parámetros 4G no está disponible en esta versión.</translation>
    </message>
    <message>
        <source>Please Input Password</source>
        <translation>Introduzca la contraseña</translation>
    </message>
    <message>
        <source>URL (MMSC)</source>
        <translation>URL (MMSC)</translation>
    </message>
    <message>
        <source>FTP Directory name</source>
        <translation>Nombre de la carpeta FTP</translation>
    </message>
    <message>
        <source>Must Existed</source>
        <translation>Debe existir</translation>
    </message>
    <message>
        <source>Root</source>
        <translation>Raíz</translation>
    </message>
    <message>
        <source>Specified</source>
        <translation>Indicada</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Otro</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>País</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operador</translation>
    </message>
    <message>
        <source>MMS Option</source>
        <translation>Opción MMS</translation>
    </message>
    <message>
        <source>Data Option</source>
        <translation>Opción de datos</translation>
    </message>
    <message>
        <source>Show 4G Parameters</source>
        <translation>Mostrar parámetros 4G</translation>
    </message>
    <message>
        <source>Provider database...</source>
        <translation>Base de operadores...</translation>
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
        <translation>Cuenta</translation>
    </message>
    <message>
        <source> Password</source>
        <translation> Contraseña</translation>
    </message>
    <message>
        <source>MMS Server</source>
        <translation>Servidor MMS</translation>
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
        <translation>Puerto</translation>
    </message>
    <message>
        <source>Data APN</source>
        <translation>APN de datos</translation>
    </message>
    <message>
        <source>Phone Number</source>
        <translation>Números de teléfono</translation>
    </message>
    <message>
        <source>Phone 1</source>
        <translation>Teléfono 1</translation>
    </message>
    <message>
        <source>Phone 2</source>
        <translation>Teléfono 2</translation>
    </message>
    <message>
        <source>Phone 3</source>
        <translation>Teléfono 3</translation>
    </message>
    <message>
        <source>SMTP Server</source>
        <translation>Servidor SMTP</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>Cifrado</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Servidor</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Correo</translation>
    </message>
    <message>
        <source>FTP Server</source>
        <translation>Servidor FTP</translation>
    </message>
    <message>
        <source>FTP Directory</source>
        <translation>Carpeta FTP</translation>
    </message>
    <message>
        <source>Recipient Email</source>
        <translation>Correo de destinatarios</translation>
    </message>
    <message>
        <source>MailBox 1</source>
        <translation>Buzón 1</translation>
    </message>
    <message>
        <source>MailBox 2</source>
        <translation>Buzón 2</translation>
    </message>
    <message>
        <source>MailBox 3</source>
        <translation>Buzón 3</translation>
    </message>
    <message>
        <source>MMS / 4G Setup</source>
        <translation>Configuración MMS / 4G</translation>
    </message>
    <message>
        <source>Save the changes to %1 before closing?</source>
        <translation>¿Guardar los cambios en %1 antes de cerrar?</translation>
    </message>
    <message>
        <source>Save the new settings before closing?</source>
        <translation>¿Guardar la nueva configuración antes de cerrar?</translation>
    </message>
    <message>
        <source>Save the changes to %1 before loading %2?</source>
        <translation>¿Guardar los cambios en %1 antes de cargar %2?</translation>
    </message>
    <message>
        <source>Save the new settings before loading %1?</source>
        <translation>¿Guardar la nueva configuración antes de cargar %1?</translation>
    </message>
    <message>
        <source>Provider Database</source>
        <translation>Base de operadores</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>Operador</translation>
    </message>
    <message>
        <source>Values for Manual mode</source>
        <translation>Valores para el modo Manual</translation>
    </message>
    <message>
        <source>Access point %1</source>
        <translation>Punto de acceso %1</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(ninguno)</translation>
    </message>
    <message>
        <source>No provider of any country matches the search.</source>
        <translation>Ningún operador de ningún país coincide con la búsqueda.</translation>
    </message>
    <message>
        <source>The database gives no MMS port: the port stays as it is.</source>
        <translation>La base no indica ningún puerto MMS: el puerto se queda como está.</translation>
    </message>
    <message>
        <source>The database gives no MMS settings for this provider.</source>
        <translation>La base no indica ajustes MMS para este operador.</translation>
    </message>
    <message>
        <source>(as it is)</source>
        <translation>(sin cambios)</translation>
    </message>
    <message>
        <source>MMS account</source>
        <translation>Cuenta MMS</translation>
    </message>
    <message>
        <source>MMS password</source>
        <translation>Contraseña MMS</translation>
    </message>
    <message>
        <source>Data account</source>
        <translation>Cuenta de datos</translation>
    </message>
    <message>
        <source>Data password</source>
        <translation>Contraseña de datos</translation>
    </message>
    <message>
        <source>MMSC address</source>
        <translation>Dirección MMSC</translation>
    </message>
    <message>
        <source>MMS proxy</source>
        <translation>Proxy MMS</translation>
    </message>
    <message>
        <source>MMS port</source>
        <translation>Puerto MMS</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>camtune - trail camera settings</source>
        <translation>camtune - ajustes de la cámara de caza</translation>
    </message>
    <message>
        <source>Page language</source>
        <translation>Idioma de la página</translation>
    </message>
    <message>
        <source>A configuration file dropped on this page is loaded.</source>
        <translation>Se carga el archivo de configuración que se suelte en esta página.</translation>
    </message>
    <message>
        <source>The page could not start: reload it, or open it in a recent Chrome, Edge, Firefox or Safari.</source>
        <translation>La página no ha podido iniciarse: recárguela o ábrala en una versión reciente de Chrome, Edge, Firefox o Safari.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
</TS>
