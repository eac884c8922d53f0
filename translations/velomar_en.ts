<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Velomar</source>
        <translation></translation>
    </message>
    <message>
        <source>User Help</source>
        <translation></translation>
    </message>
    <message>
        <source>Update Scence</source>
        <translation></translation>
    </message>
    <message>
        <source>v3.0.0.1build</source>
        <translation></translation>
    </message>
    <message>
        <source>20170210003</source>
        <translation></translation>
    </message>
    <message>
        <source>Hint</source>
        <translation></translation>
    </message>
    <message>
        <source>No user manual found.</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>BandWidthPage</name>
    <message>
        <source>Channel Counts</source>
        <translation></translation>
    </message>
    <message>
        <source>IPC Counts</source>
        <translation></translation>
    </message>
    <message>
        <source>DVR Counts</source>
        <translation></translation>
    </message>
    <message>
        <source>Total Band Width(%1)</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>CapacityCalculation</name>
    <message>
        <source>Capacity Calculation :</source>
        <translation></translation>
    </message>
    <message>
        <source>Export</source>
        <translation></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>DataCalculatorPage</name>
    <message>
        <source>Day(s)</source>
        <translation></translation>
    </message>
    <message>
        <source>Week(s)</source>
        <translation></translation>
    </message>
    <message>
        <source>Month(s)</source>
        <translation></translation>
    </message>
    <message>
        <source> Day(s)</source>
        <translation></translation>
    </message>
    <message>
        <source> Week(s)</source>
        <translation></translation>
    </message>
    <message>
        <source> Month(s)</source>
        <translation></translation>
    </message>
    <message>
        <source>Months(s)</source>
        <translation></translation>
    </message>
    <message>
        <source> GB</source>
        <translation></translation>
    </message>
    <message>
        <source>GB</source>
        <translation></translation>
    </message>
    <message>
        <source> TB</source>
        <translation></translation>
    </message>
    <message>
        <source>TB</source>
        <translation></translation>
    </message>
    <message>
        <source>CalTime</source>
        <translation>Recording Time</translation>
    </message>
    <message>
        <source>CalDisk</source>
        <translation>Disk Space</translation>
    </message>
    <message>
        <source>CalBandWith</source>
        <translation>Bandwidth</translation>
    </message>
    <message>
        <source>set disk size : </source>
        <translation></translation>
    </message>
    <message>
        <source>record time :</source>
        <translation></translation>
    </message>
    <message>
        <source>h</source>
        <translation></translation>
    </message>
    <message>
        <source>set save time:</source>
        <translation></translation>
    </message>
    <message>
        <source>DAY</source>
        <translation></translation>
    </message>
    <message>
        <source>WEEK</source>
        <translation></translation>
    </message>
    <message>
        <source>MONTH</source>
        <translation></translation>
    </message>
    <message>
        <source>record time each day :</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>DataDisplayPage</name>
    <message>
        <source>Video can be saved:</source>
        <translation></translation>
    </message>
    <message>
        <source>By Day</source>
        <translation></translation>
    </message>
    <message>
        <source>Day(s)</source>
        <translation></translation>
    </message>
    <message>
        <source>By Week</source>
        <translation></translation>
    </message>
    <message>
        <source>Week(s)</source>
        <translation></translation>
    </message>
    <message>
        <source>By Month</source>
        <translation></translation>
    </message>
    <message>
        <source>Month(s)</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>DeviceAddPage</name>
    <message>
        <source>Gpbs</source>
        <translation></translation>
    </message>
    <message>
        <source>Mpbs</source>
        <translation></translation>
    </message>
    <message>
        <source>Kpbs</source>
        <translation></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation></translation>
    </message>
    <message>
        <source>Clear all the channels?</source>
        <translation></translation>
    </message>
    <message>
        <source>Devices</source>
        <translation></translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation></translation>
    </message>
    <message>
        <source>Device Quantity</source>
        <translation></translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation></translation>
    </message>
    <message>
        <source>Frame Rate(fps)</source>
        <translation></translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation></translation>
    </message>
    <message>
        <source>Recommended Bitrate(kbps)</source>
        <translation></translation>
    </message>
    <message>
        <source>Space Given</source>
        <translation></translation>
    </message>
    <message>
        <source>Disk Space</source>
        <translation></translation>
    </message>
    <message>
        <source>Recording Time/day</source>
        <translation></translation>
    </message>
    <message>
        <source>Recording Time By Day</source>
        <translation></translation>
    </message>
    <message>
        <source>Recording Time By Week</source>
        <translation></translation>
    </message>
    <message>
        <source>Recording Time By Month</source>
        <translation></translation>
    </message>
    <message>
        <source>h</source>
        <translation></translation>
    </message>
    <message>
        <source>Time Given</source>
        <translation></translation>
    </message>
    <message>
        <source>Recording Time</source>
        <translation></translation>
    </message>
    <message>
        <source>Required Disk Space</source>
        <translation></translation>
    </message>
    <message>
        <source>Bandwidth</source>
        <translation></translation>
    </message>
    <message>
        <source>Total device number</source>
        <translation></translation>
    </message>
    <message>
        <source>Total Band Width</source>
        <translation></translation>
    </message>
    <message>
        <source>Hint</source>
        <translation></translation>
    </message>
    <message>
        <source>Save File</source>
        <translation></translation>
    </message>
    <message>
        <source>File (*.pdf )</source>
        <translation></translation>
    </message>
    <message>
        <source>You didn&apos;t select any files.</source>
        <translation></translation>
    </message>
    <message>
        <source>Saved.</source>
        <translation></translation>
    </message>
    <message>
        <source>Saving failed.</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>DeviceEditor</name>
    <message>
        <source>DeviceEditor</source>
        <translation></translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation></translation>
    </message>
    <message>
        <source>Channel Name :</source>
        <translation></translation>
    </message>
    <message>
        <source>Channel Counts :</source>
        <translation></translation>
    </message>
    <message>
        <source>Device Type :</source>
        <translation></translation>
    </message>
    <message>
        <source>Encode Section :        </source>
        <translation></translation>
    </message>
    <message>
        <source>Fixed Rate</source>
        <translation></translation>
    </message>
    <message>
        <source>VarRate</source>
        <translation></translation>
    </message>
    <message>
        <source>View/Recording</source>
        <translation></translation>
    </message>
    <message>
        <source>Live view &amp; Recording</source>
        <translation></translation>
    </message>
    <message>
        <source>Live view</source>
        <translation></translation>
    </message>
    <message>
        <source>Recording</source>
        <translation></translation>
    </message>
    <message>
        <source>Encoding Type :</source>
        <translation></translation>
    </message>
    <message>
        <source>Device Resolution :</source>
        <translation></translation>
    </message>
    <message>
        <source>Frame Rate :     </source>
        <translation></translation>
    </message>
    <message>
        <source>Scene Complexity :</source>
        <translation></translation>
    </message>
    <message>
        <source>Notes: For some extremely complex scenarios with lots of details and movements, the bitrate is likely to be far higher than recommended value.</source>
        <translation></translation>
    </message>
    <message>
        <source>Recommend Rate :</source>
        <translation></translation>
    </message>
    <message>
        <source>kbps</source>
        <translation></translation>
    </message>
    <message>
        <source>+ Add</source>
        <translation></translation>
    </message>
    <message>
        <source>PAL</source>
        <translation></translation>
    </message>
    <message>
        <source>NTSC</source>
        <translation></translation>
    </message>
    <message>
        <source>Low</source>
        <translation></translation>
    </message>
    <message>
        <source>Medium</source>
        <translation></translation>
    </message>
    <message>
        <source>High</source>
        <translation></translation>
    </message>
    <message>
        <source>Low: scenarios with limited details, limited movement, e.g. stairway, warehouse, meeting room.</source>
        <translation></translation>
    </message>
    <message>
        <source>Medium: scenarios with medium details, medium movements, e.g. reception, schoolyard parking lot.</source>
        <translation></translation>
    </message>
    <message>
        <source>High: scenarios with lots of details, lots of movements, or low light, e.g. station, intersection, square.</source>
        <translation></translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>DeviceInfoManager</name>
    <message>
        <source>IPC</source>
        <translation></translation>
    </message>
    <message>
        <source>DVR</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>DeviceItemWidget</name>
    <message>
        <source>Counts :</source>
        <translation></translation>
    </message>
    <message>
        <source>Bit Rate :</source>
        <translation></translation>
    </message>
    <message>
        <source>Resolution :</source>
        <translation></translation>
    </message>
    <message>
        <source>Encode Type:</source>
        <translation></translation>
    </message>
    <message>
        <source>Scence Name:</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>NM_Velomar::DeviceItemWidget</name>
    <message>
        <source>Counts : %1</source>
        <translation></translation>
    </message>
    <message>
        <source>Fixted Rate : %1 kbps</source>
        <translation></translation>
    </message>
    <message>
        <source>Frame Rate : %1</source>
        <translation></translation>
    </message>
    <message>
        <source>Resolution : %1</source>
        <translation></translation>
    </message>
    <message>
        <source>Encode Type : %1</source>
        <translation></translation>
    </message>
    <message>
        <source>Variable Rate : %1 kbps</source>
        <translation></translation>
    </message>
    <message>
        <source>Scene Type : %1</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>NM_Velomar::WarningDialog</name>
    <message>
        <source>Close</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>ScenceSelector</name>
    <message>
        <source>ScenceSelector</source>
        <translation></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-weight:600; color:#acacac;&quot;&gt;Get Picture Failure&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation></translation>
    </message>
    <message>
        <source>Scence:</source>
        <translation></translation>
    </message>
    <message>
        <source>Get Picture Failure</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>SizeDisplayPage</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:48pt; color:#467dd3;&quot;&gt;%1&lt;/span&gt;&lt;span style=&quot; font-size:16pt; color:#467dd3;&quot;/&gt;&lt;span style=&quot; font-size:20pt; color:#467dd3;&quot;&gt;%2&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation></translation>
    </message>
    <message>
        <source>Calculate the required disk capacity :</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>Update Data</source>
        <translation></translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation></translation>
    </message>
    <message>
        <source>tip text</source>
        <translation></translation>
    </message>
    <message>
        <source>Export Data</source>
        <translation></translation>
    </message>
    <message>
        <source>Import Templete</source>
        <translation></translation>
    </message>
    <message>
        <source>Tip: Need to Restart</source>
        <translation></translation>
    </message>
    <message>
        <source>Scene,Encoding,Resolution,Recommended Bitrate(kbps),Picture Path
</source>
        <translation></translation>
    </message>
    <message>
        <source>Hospital,H.265,720P,1204,D:\secne\hospital1.png
</source>
        <translation></translation>
    </message>
    <message>
        <source>Hospital,H.264,1080P,2048,D:\secne\hospital2.png
</source>
        <translation></translation>
    </message>
    <message>
        <source>Save File</source>
        <translation></translation>
    </message>
    <message>
        <source>Export Failure.</source>
        <translation></translation>
    </message>
    <message>
        <source>Export Success.</source>
        <translation></translation>
    </message>
    <message>
        <source>Open File</source>
        <translation></translation>
    </message>
    <message>
        <source>Import Failure.</source>
        <translation></translation>
    </message>
    <message>
        <source>Import Success, Restart Software to Work.</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>VelomarMainPage</name>
    <message>
        <source>Velomar</source>
        <translation></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation></translation>
    </message>
    <message>
        <source>Exit the Velomar software?</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>WidgetDeviceListBorder</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:18pt; color:#D9DaDb;&quot;&gt;NO DEVICE, &lt;/span&gt;&lt;span style=&quot; font-size:18pt; font-weight:600; color:#D9dadb;&quot;&gt;Please Add Device!&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>apt::ToolsApplication</name>
    <message>
        <source>Hint</source>
        <translation></translation>
    </message>
    <message>
        <source>Display resolution less than 1024*768,are you sure to start the program?</source>
        <translation></translation>
    </message>
    <message>
        <source>Velomar is already running.</source>
        <translation></translation>
    </message>
    <message>
        <source>Velomar</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>zodiz::BaseDialog</name>
    <message>
        <source>null content</source>
        <translation></translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>zodiz::BaseTitle</name>
    <message>
        <source>Options</source>
        <translation></translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation></translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation></translation>
    </message>
    <message>
        <source>Close</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>zodiz::CDlgAbout</name>
    <message>
        <source>About</source>
        <translation></translation>
    </message>
    <message>
        <source> v2.0.0.3</source>
        <translation></translation>
    </message>
    <message>
        <source> Build</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>zodiz::WindowTitle</name>
    <message>
        <source>Menu</source>
        <translation></translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation></translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation></translation>
    </message>
    <message>
        <source>Close</source>
        <translation></translation>
    </message>
    <message>
        <source>Restore</source>
        <translation></translation>
    </message>
</context>
</TS>
