<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>camtune</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Interval unit</source>
        <translation>间隔单位</translation>
    </message>
    <message>
        <source>Load Config File</source>
        <translation>载入配置文件</translation>
    </message>
    <message>
        <source>Default Config</source>
        <translation>默认配置</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation>图像尺寸</translation>
    </message>
    <message>
        <source>Video Size</source>
        <translation>视频尺寸</translation>
    </message>
    <message>
        <source>Video Length</source>
        <translation>视频长度</translation>
    </message>
    <message>
        <source>(5s-30s)</source>
        <translation>(5秒-30秒)</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>间隔</translation>
    </message>
    <message>
        <source> (3sec-60min)</source>
        <translation> (3秒-60分钟)</translation>
    </message>
    <message>
        <source>PIR Sensitivity</source>
        <translation>PIR 灵敏度</translation>
    </message>
    <message>
        <source>Date Stamp</source>
        <translation>日期水印</translation>
    </message>
    <message>
        <source>Record Audio</source>
        <translation>录音</translation>
    </message>
    <message>
        <source>Serial No.</source>
        <translation>序列号</translation>
    </message>
    <message>
        <source>On</source>
        <translation>开</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>Time-lapse</source>
        <translation>延时拍摄</translation>
    </message>
    <message>
        <source>Org. Name</source>
        <translation>机构名称</translation>
    </message>
    <message>
        <source>MMS / 4G</source>
        <translation>彩信 / 4G</translation>
    </message>
    <message>
        <source>Save Config File</source>
        <translation>保存配置文件</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>Shot Number</source>
        <translation>连拍张数</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>定时</translation>
    </message>
    <message>
        <source>SD Cycle</source>
        <translation>SD 卡循环</translation>
    </message>
    <message>
        <source>SMS Ctrl</source>
        <translation>短信控制</translation>
    </message>
    <message>
        <source>GPS Switch</source>
        <translation>GPS 开关</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>照片</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>Picture+Video</source>
        <translation>照片+视频</translation>
    </message>
    <message>
        <source>English</source>
        <translation>英语</translation>
    </message>
    <message>
        <source>French</source>
        <translation>法语</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>西班牙语</translation>
    </message>
    <message>
        <source>Portugues</source>
        <translation>葡萄牙语</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>荷兰语</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>意大利语</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>中文</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>俄语</translation>
    </message>
    <message>
        <source>Japenese</source>
        <translation>日语</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>匈牙利语</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>波兰语</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>瑞典语</translation>
    </message>
    <message>
        <source>1 Photo</source>
        <translation>1 张</translation>
    </message>
    <message>
        <source>2 Photos</source>
        <translation>2 张</translation>
    </message>
    <message>
        <source>3 Photos</source>
        <translation>3 张</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>中</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>日期/时间</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>min</source>
        <translation>分钟</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>No SSL</source>
        <translation>无 SSL</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手动</translation>
    </message>
    <message>
        <source>Illegal time!</source>
        <translation>时间无效！</translation>
    </message>
    <message>
        <source>Invalid timer!</source>
        <translation>定时无效！</translation>
    </message>
    <message>
        <source>Invalid time-lapse!</source>
        <translation>延时拍摄间隔无效！</translation>
    </message>
    <message>
        <source>Invalid interval!</source>
        <translation>间隔无效！</translation>
    </message>
    <message>
        <source>Interval must be 10 mins at least!</source>
        <translation>间隔至少为 10 分钟！</translation>
    </message>
    <message>
        <source>Null password!</source>
        <translation>密码为空！</translation>
    </message>
    <message>
        <source>Null serial number!</source>
        <translation>序列号为空！</translation>
    </message>
    <message>
        <source>Empty name!</source>
        <translation>名称为空！</translation>
    </message>
    <message>
        <source>Must be 8 characters!</source>
        <translation>必须为 8 个字符！</translation>
    </message>
    <message>
        <source>输入的字符请不要多于 %1 个。</source>
        <translation>输入的字符请不要多于 %1 个。</translation>
    </message>
    <message>
        <source>请输入一个正整数。</source>
        <translation>请输入一个正整数。</translation>
    </message>
    <message>
        <source>请输入一个 0 至 255 之间的整数。</source>
        <translation>请输入一个 0 至 255 之间的整数。</translation>
    </message>
    <message>
        <source>Organization Name Setting</source>
        <translation>机构名称设置</translation>
    </message>
    <message>
        <source>Organization Name</source>
        <translation>机构名称</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Password Setting</source>
        <translation>密码设置</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>显示密码</translation>
    </message>
    <message>
        <source>SMS Control Setting</source>
        <translation>短信控制设置</translation>
    </message>
    <message>
        <source>HH</source>
        <translation>时</translation>
    </message>
    <message>
        <source>MM  </source>
        <translation>分  </translation>
    </message>
    <message>
        <source>Interval hours</source>
        <translation>间隔小时</translation>
    </message>
    <message>
        <source>Interval minutes</source>
        <translation>间隔分钟</translation>
    </message>
    <message>
        <source>Serial Number Setting</source>
        <translation>序列号设置</translation>
    </message>
    <message>
        <source>Time-lapse Setting</source>
        <translation>延时拍摄设置</translation>
    </message>
    <message>
        <source>SS</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Time-lapse hours</source>
        <translation>延时拍摄小时</translation>
    </message>
    <message>
        <source>Time-lapse minutes</source>
        <translation>延时拍摄分钟</translation>
    </message>
    <message>
        <source>Time-lapse seconds</source>
        <translation>延时拍摄秒</translation>
    </message>
    <message>
        <source>Timer-1</source>
        <translation>定时 1</translation>
    </message>
    <message>
        <source>Timer-2</source>
        <translation>定时 2</translation>
    </message>
    <message>
        <source>Timer-3</source>
        <translation>定时 3</translation>
    </message>
    <message>
        <source>Start Time hours</source>
        <translation>开始时间小时</translation>
    </message>
    <message>
        <source>Start Time minutes</source>
        <translation>开始时间分钟</translation>
    </message>
    <message>
        <source>Stop Time hours</source>
        <translation>结束时间小时</translation>
    </message>
    <message>
        <source>Stop Time minutes</source>
        <translation>结束时间分钟</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>开始时间</translation>
    </message>
    <message>
        <source>Stop Time</source>
        <translation>结束时间</translation>
    </message>
    <message>
        <source>Timer Setting</source>
        <translation>定时设置</translation>
    </message>
    <message>
        <source>Config file(*.cfg)|*.cfg|All files(*.*)|*.*||</source>
        <translation>配置文件(*.cfg)|*.cfg|所有文件(*.*)|*.*||</translation>
    </message>
    <message>
        <source>No Config File!</source>
        <translation>找不到配置文件！</translation>
    </message>
    <message>
        <source>File Size Error!</source>
        <translation>文件大小错误！</translation>
    </message>
    <message>
        <source>Save Config File OK!</source>
        <translation>配置文件已保存！</translation>
    </message>
    <message>
        <source>Restore default config,are you sure?</source>
        <translation>确定要恢复默认配置吗？</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>无法保存文件。
%1</source>
        <translation>无法保存文件。
%1</translation>
    </message>
    <message>
        <source>文件已写入，但系统未确认它已写到磁盘上。
%1</source>
        <translation>文件已写入，但系统未确认它已写到磁盘上。
%1</translation>
    </message>
    <message>
        <source>About Camtune</source>
        <translation>关于 Camtune</translation>
    </message>
    <message>
        <source>Camtune 3.10 - settings editor for 4G/MMS trail cameras</source>
        <translation>Camtune 3.10 - 4G/MMS 野外相机设置编辑器</translation>
    </message>
    <message>
        <source>Saves the settings file the camera reads from its SD card.</source>
        <translation>保存相机从 SD 卡读取的设置文件。</translation>
    </message>
    <message>
        <source>About Camtune...</source>
        <translation>关于 Camtune...</translation>
    </message>
    <message>
        <source>Wrong Password!</source>
        <translation>密码错误！</translation>
    </message>
    <message>
        <source>The 4G parameter view is not available in this build.</source>
        <translation>此版本无法查看 4G 参数。</translation>
    </message>
    <message>
        <source>Please Input Password</source>
        <translation>请输入密码</translation>
    </message>
    <message>
        <source>URL (MMSC)</source>
        <translation>URL (MMSC)</translation>
    </message>
    <message>
        <source>FTP Directory name</source>
        <translation>FTP 目录名</translation>
    </message>
    <message>
        <source>Must Existed</source>
        <translation>必须已存在</translation>
    </message>
    <message>
        <source>Root</source>
        <translation>根目录</translation>
    </message>
    <message>
        <source>Specified</source>
        <translation>指定目录</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>国家/地区</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>运营商</translation>
    </message>
    <message>
        <source>MMS Option</source>
        <translation>彩信选项</translation>
    </message>
    <message>
        <source>Data Option</source>
        <translation>数据选项</translation>
    </message>
    <message>
        <source>Show 4G Parameters</source>
        <translation>显示 4G 参数</translation>
    </message>
    <message>
        <source>Provider database...</source>
        <translation>运营商数据库...</translation>
    </message>
    <message>
        <source>MMS APN</source>
        <translation>彩信 APN</translation>
    </message>
    <message>
        <source>APN</source>
        <translation>APN</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>账号</translation>
    </message>
    <message>
        <source> Password</source>
        <translation> 密码</translation>
    </message>
    <message>
        <source>MMS Server</source>
        <translation>彩信服务器</translation>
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
        <translation>代理 (IP)</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>Data APN</source>
        <translation>数据 APN</translation>
    </message>
    <message>
        <source>Phone Number</source>
        <translation>电话号码</translation>
    </message>
    <message>
        <source>Phone 1</source>
        <translation>电话 1</translation>
    </message>
    <message>
        <source>Phone 2</source>
        <translation>电话 2</translation>
    </message>
    <message>
        <source>Phone 3</source>
        <translation>电话 3</translation>
    </message>
    <message>
        <source>SMTP Server</source>
        <translation>SMTP 服务器</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>加密</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>服务器</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>邮箱</translation>
    </message>
    <message>
        <source>FTP Server</source>
        <translation>FTP 服务器</translation>
    </message>
    <message>
        <source>FTP Directory</source>
        <translation>FTP 目录</translation>
    </message>
    <message>
        <source>Recipient Email</source>
        <translation>收件邮箱</translation>
    </message>
    <message>
        <source>MailBox 1</source>
        <translation>邮箱 1</translation>
    </message>
    <message>
        <source>MailBox 2</source>
        <translation>邮箱 2</translation>
    </message>
    <message>
        <source>MailBox 3</source>
        <translation>邮箱 3</translation>
    </message>
    <message>
        <source>MMS / 4G Setup</source>
        <translation>彩信 / 4G 设置</translation>
    </message>
    <message>
        <source>Save the changes to %1 before closing?</source>
        <translation>关闭前是否保存对 %1 的更改？</translation>
    </message>
    <message>
        <source>Save the new settings before closing?</source>
        <translation>关闭前是否保存新的设置？</translation>
    </message>
    <message>
        <source>Save the changes to %1 before loading %2?</source>
        <translation>加载 %2 前是否保存对 %1 的更改？</translation>
    </message>
    <message>
        <source>Save the new settings before loading %1?</source>
        <translation>加载 %1 前是否保存新的设置？</translation>
    </message>
    <message>
        <source>Provider Database</source>
        <translation>运营商数据库</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>运营商</translation>
    </message>
    <message>
        <source>Values for Manual mode</source>
        <translation>手动模式的参数值</translation>
    </message>
    <message>
        <source>Access point %1</source>
        <translation>接入点 %1</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>（无）</translation>
    </message>
    <message>
        <source>No provider of any country matches the search.</source>
        <translation>没有任何国家的运营商与搜索相符。</translation>
    </message>
    <message>
        <source>The database gives no MMS port: the port stays as it is.</source>
        <translation>数据库未给出彩信端口：端口保持不变。</translation>
    </message>
    <message>
        <source>The database gives no MMS settings for this provider.</source>
        <translation>数据库未给出该运营商的彩信设置。</translation>
    </message>
    <message>
        <source>(as it is)</source>
        <translation>（不变）</translation>
    </message>
    <message>
        <source>MMS account</source>
        <translation>彩信账号</translation>
    </message>
    <message>
        <source>MMS password</source>
        <translation>彩信密码</translation>
    </message>
    <message>
        <source>Data account</source>
        <translation>数据账号</translation>
    </message>
    <message>
        <source>Data password</source>
        <translation>数据密码</translation>
    </message>
    <message>
        <source>MMSC address</source>
        <translation>彩信中心地址</translation>
    </message>
    <message>
        <source>MMS proxy</source>
        <translation>彩信代理</translation>
    </message>
    <message>
        <source>MMS port</source>
        <translation>彩信端口</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>询问</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>camtune - trail camera settings</source>
        <translation>camtune - 野外相机设置</translation>
    </message>
    <message>
        <source>Page language</source>
        <translation>页面语言</translation>
    </message>
    <message>
        <source>A configuration file dropped on this page is loaded.</source>
        <translation>拖放到本页的配置文件将被载入。</translation>
    </message>
    <message>
        <source>The page could not start: reload it, or open it in a recent Chrome, Edge, Firefox or Safari.</source>
        <translation>页面无法启动：请重新加载，或在较新版本的 Chrome、Edge、Firefox 或 Safari 中打开。</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
</context>
</TS>
