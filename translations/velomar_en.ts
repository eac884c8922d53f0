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
        <translation>User Manual</translation>
    </message>
    <message>
        <source>Update Scence</source>
        <translation>Update Scenes</translation>
    </message>
    <message>
        <source>v3.0.0.1build</source>
        <translation>v3.0.0.1, build </translation>
    </message>
    <message>
        <source>20170210003</source>
        <translation></translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Notice</translation>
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
        <translation>Channels</translation>
    </message>
    <message>
        <source>IPC Counts</source>
        <translation>IP Cameras</translation>
    </message>
    <message>
        <source>DVR Counts</source>
        <translation>DVRs</translation>
    </message>
    <message>
        <source>Total Band Width(%1)</source>
        <translation>Total Bandwidth (%1)</translation>
    </message>
</context>
<context>
    <name>BitrateTable</name>
    <message>
        <source>the row has no rates</source>
        <translation></translation>
    </message>
    <message>
        <source>the row has %1 rates, the header %2</source>
        <translation></translation>
    </message>
    <message>
        <source>the rate %1 is negative</source>
        <translation></translation>
    </message>
    <message>
        <source>the rate &quot;%1&quot; is not a whole number of kbps</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>CapacityCalculation</name>
    <message>
        <source>Capacity Calculation :</source>
        <translation>Capacity Calculation</translation>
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
        <translation> day(s)</translation>
    </message>
    <message>
        <source>Week(s)</source>
        <translation> week(s)</translation>
    </message>
    <message>
        <source>Month(s)</source>
        <translation> month(s)</translation>
    </message>
    <message>
        <source> Day(s)</source>
        <translation> day(s)</translation>
    </message>
    <message>
        <source> Week(s)</source>
        <translation> week(s)</translation>
    </message>
    <message>
        <source> Month(s)</source>
        <translation> month(s)</translation>
    </message>
    <message>
        <source>Months(s)</source>
        <translation> month(s)</translation>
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
        <translation>Retention</translation>
    </message>
    <message>
        <source>CalDisk</source>
        <translation>Disk Capacity</translation>
    </message>
    <message>
        <source>CalBandWith</source>
        <translation>Bandwidth</translation>
    </message>
    <message>
        <source>set disk size : </source>
        <translation>Disk Capacity: </translation>
    </message>
    <message>
        <source>record time :</source>
        <translation>Recording Hours per Day:</translation>
    </message>
    <message>
        <source>h</source>
        <translation></translation>
    </message>
    <message>
        <source>set save time:</source>
        <translation>Retention Period:</translation>
    </message>
    <message>
        <source>DAY</source>
        <translation>Days</translation>
    </message>
    <message>
        <source>WEEK</source>
        <translation>Weeks</translation>
    </message>
    <message>
        <source>MONTH</source>
        <translation>Months</translation>
    </message>
    <message>
        <source>record time each day :</source>
        <translation>Recording Hours per Day:</translation>
    </message>
</context>
<context>
    <name>DataDisplayPage</name>
    <message>
        <source>Video can be saved:</source>
        <translation>Retention Period:</translation>
    </message>
    <message>
        <source>By Day</source>
        <translation>In Days</translation>
    </message>
    <message>
        <source>Day(s)</source>
        <translation>days</translation>
    </message>
    <message>
        <source>By Week</source>
        <translation>In Weeks</translation>
    </message>
    <message>
        <source>Week(s)</source>
        <translation>weeks</translation>
    </message>
    <message>
        <source>By Month</source>
        <translation>In Months</translation>
    </message>
    <message>
        <source>Month(s)</source>
        <translation>months</translation>
    </message>
</context>
<context>
    <name>DeviceAddPage</name>
    <message>
        <source>Gpbs</source>
        <translation>Gbps</translation>
    </message>
    <message>
        <source>Mpbs</source>
        <translation>Mbps</translation>
    </message>
    <message>
        <source>Kpbs</source>
        <translation>kbps</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation></translation>
    </message>
    <message>
        <source>Clear all the channels?</source>
        <translation>Remove all devices from the list?</translation>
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
        <translation>Channels</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation></translation>
    </message>
    <message>
        <source>Frame Rate(fps)</source>
        <translation>Frame Rate (fps)</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation></translation>
    </message>
    <message>
        <source>Recommended Bitrate(kbps)</source>
        <translation>Bitrate per Channel (kbps)</translation>
    </message>
    <message>
        <source>Space Given</source>
        <translation>Retention for a Given Disk Capacity</translation>
    </message>
    <message>
        <source>Disk Space</source>
        <translation>Disk Capacity</translation>
    </message>
    <message>
        <source>Recording Time/day</source>
        <translation>Recording Hours per Day</translation>
    </message>
    <message>
        <source>Recording Time By Day</source>
        <translation>Retention in Days</translation>
    </message>
    <message>
        <source>Recording Time By Week</source>
        <translation>Retention in Weeks</translation>
    </message>
    <message>
        <source>Recording Time By Month</source>
        <translation>Retention in Months</translation>
    </message>
    <message>
        <source>h</source>
        <translation></translation>
    </message>
    <message>
        <source>Time Given</source>
        <translation>Disk Capacity for a Given Retention Period</translation>
    </message>
    <message>
        <source>Recording Time</source>
        <translation>Retention Period</translation>
    </message>
    <message>
        <source>Required Disk Space</source>
        <translation>Required Disk Capacity</translation>
    </message>
    <message>
        <source>Bandwidth</source>
        <translation></translation>
    </message>
    <message>
        <source>Total device number</source>
        <translation>Total Channels</translation>
    </message>
    <message>
        <source>Total Band Width</source>
        <translation>Total Bandwidth</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Export Report</translation>
    </message>
    <message>
        <source>File (*.pdf )</source>
        <translation>PDF Files (*.pdf)</translation>
    </message>
    <message>
        <source>You didn&apos;t select any files.</source>
        <translation>No file was chosen, so no report was saved.</translation>
    </message>
    <message>
        <source>Saved.</source>
        <translation>The report was saved.</translation>
    </message>
    <message>
        <source>Saving failed.</source>
        <translation>The report could not be saved.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation></translation>
    </message>
    <message>
        <source>Writing the report…</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>DeviceEditor</name>
    <message>
        <source>DeviceEditor</source>
        <translation>Device Editor</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation></translation>
    </message>
    <message>
        <source>Channel Name :</source>
        <translation>Channel Name:</translation>
    </message>
    <message>
        <source>Channel Counts :</source>
        <translation>Channels:</translation>
    </message>
    <message>
        <source>Device Type :</source>
        <translation>Device Type:</translation>
    </message>
    <message>
        <source>Encode Section :        </source>
        <translation>Bitrate Mode:        </translation>
    </message>
    <message>
        <source>Fixed Rate</source>
        <translation></translation>
    </message>
    <message>
        <source>VarRate</source>
        <translation>Variable Rate</translation>
    </message>
    <message>
        <source>View/Recording</source>
        <translation>Live View / Recording</translation>
    </message>
    <message>
        <source>Live view &amp; Recording</source>
        <translation>Live View and Recording</translation>
    </message>
    <message>
        <source>Live view</source>
        <translation>Live View</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation></translation>
    </message>
    <message>
        <source>Encoding Type :</source>
        <translation>Encoding:</translation>
    </message>
    <message>
        <source>Device Resolution :</source>
        <translation>Resolution:</translation>
    </message>
    <message>
        <source>Frame Rate :     </source>
        <translation>Frame Rate (fps):     </translation>
    </message>
    <message>
        <source>Scene Complexity :</source>
        <translation>Scene Complexity:</translation>
    </message>
    <message>
        <source>Notes: For some extremely complex scenarios with lots of details and movements, the bitrate is likely to be far higher than recommended value.</source>
        <translation>Note: In very complex scenes with much detail and movement, the bitrate can be far higher than recommended.</translation>
    </message>
    <message>
        <source>Recommend Rate :</source>
        <translation>Recommended Bitrate:</translation>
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
        <translation>Low: little detail and little movement, e.g. stairwells, warehouses, meeting rooms.</translation>
    </message>
    <message>
        <source>Medium: scenarios with medium details, medium movements, e.g. reception, schoolyard parking lot.</source>
        <translation>Medium: moderate detail and movement, e.g. reception areas, school parking lots.</translation>
    </message>
    <message>
        <source>High: scenarios with lots of details, lots of movements, or low light, e.g. station, intersection, square.</source>
        <translation>High: much detail and movement, or low light, e.g. train stations, intersections, squares.</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>Channel</translation>
    </message>
    <message>
        <source>No usable bitrate tables were found, so no bitrate can be recommended. Enter it yourself.</source>
        <translation></translation>
    </message>
    <message>
        <source>A bitrate table row was skipped: %1.</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 bitrate table rows were skipped. The first: %2.</source>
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
        <translation>Channels:</translation>
    </message>
    <message>
        <source>Bit Rate :</source>
        <translation>Bitrate:</translation>
    </message>
    <message>
        <source>Resolution :</source>
        <translation>Resolution:</translation>
    </message>
    <message>
        <source>Encode Type:</source>
        <translation>Encoding:</translation>
    </message>
    <message>
        <source>Scence Name:</source>
        <translation>Scene:</translation>
    </message>
</context>
<context>
    <name>NM_Velomar::DeviceItemWidget</name>
    <message>
        <source>Counts : %1</source>
        <translation>Channels: %1</translation>
    </message>
    <message>
        <source>Fixted Rate : %1 kbps</source>
        <translation>Fixed Rate: %1 kbps</translation>
    </message>
    <message>
        <source>Frame Rate : %1</source>
        <translation>Frame Rate: %1 fps</translation>
    </message>
    <message>
        <source>Resolution : %1</source>
        <translation>Resolution: %1</translation>
    </message>
    <message>
        <source>Encode Type : %1</source>
        <translation>Encoding: %1</translation>
    </message>
    <message>
        <source>Variable Rate : %1 kbps</source>
        <translation>Variable Rate: %1 kbps</translation>
    </message>
    <message>
        <source>Scene Type : %1</source>
        <translation>Scene: %1</translation>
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
    <name>Report</name>
    <message>
        <source>Page %1 of %2</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation></translation>
    </message>
    <message>
        <source>Velomar report</source>
        <translation></translation>
    </message>
    <message>
        <source>Site</source>
        <translation></translation>
    </message>
    <message>
        <source>Prepared by</source>
        <translation></translation>
    </message>
    <message>
        <source>Date</source>
        <translation></translation>
    </message>
    <message>
        <source>Prepared with</source>
        <translation></translation>
    </message>
    <message>
        <source>Video surveillance plan: recording time, storage and bandwidth</source>
        <translation></translation>
    </message>
    <message>
        <source>Recommended from the shipped bitrate tables for low scene complexity: %1.</source>
        <translation></translation>
    </message>
    <message>
        <source>Recommended from the shipped bitrate tables for medium scene complexity: %1.</source>
        <translation></translation>
    </message>
    <message>
        <source>Recommended from the shipped bitrate tables for high scene complexity: %1.</source>
        <translation></translation>
    </message>
    <message>
        <source>Recommended from the shipped scene list for the scene chosen: %1.</source>
        <translation></translation>
    </message>
    <message>
        <source>Typed in by hand: %1.</source>
        <translation></translation>
    </message>
    <message>
        <source>Bitrates</source>
        <translation></translation>
    </message>
    <message>
        <source>The bitrate per channel of each group, as the Devices table shows it.</source>
        <translation></translation>
    </message>
    <message>
        <source>Storage</source>
        <translation></translation>
    </message>
    <message>
        <source>A channel writes its bitrate for every hour it records. One kbps recorded for one hour takes 3600 / 8,000,000 GB, divided by 0.997 for the recording&apos;s container and multiplied by 1.024 for the disk&apos;s blocks: about %1 GB. A group needs channels × bitrate (kbps) × hours × %1 GB.</source>
        <translation></translation>
    </message>
    <message>
        <source>Units</source>
        <translation></translation>
    </message>
    <message>
        <source>A TB is 1000 GB. A week is 7 days and a month 30 days. The bandwidth counts 1024 kbps to the Mbps and 1024 Mbps to the Gbps.</source>
        <translation></translation>
    </message>
    <message>
        <source>Hours per day</source>
        <translation></translation>
    </message>
    <message>
        <source>“%1” assumes %2 h of recording a day. “%3” assumes %4 h a day, for %5.</source>
        <translation></translation>
    </message>
    <message>
        <source>Groups counted</source>
        <translation></translation>
    </message>
    <message>
        <source>Recording time and disk space count the groups that record (recording, or recording and live view); the bandwidth counts the groups that are watched live (live view, or recording and live view).</source>
        <translation></translation>
    </message>
    <message>
        <source>on events, %1 % of the time</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 h a day</source>
        <translation></translation>
    </message>
    <message>
        <source>kept %1 days</source>
        <translation></translation>
    </message>
    <message>
        <source>live view on a %1 kbps sub-stream</source>
        <translation></translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 more groups have settings of their own.</source>
        <translation></translation>
    </message>
    <message>
        <source>Recording per group</source>
        <translation></translation>
    </message>
    <message>
        <source>Groups not listed record continuously, for the hours and the archive period above.</source>
        <translation></translation>
    </message>
    <message>
        <source>Assumptions</source>
        <translation></translation>
    </message>
    <message>
        <source>Other groups (%1)</source>
        <translation></translation>
    </message>
    <message>
        <source>Share of the recording bandwidth</source>
        <translation></translation>
    </message>
    <message>
        <source>No group records.</source>
        <translation></translation>
    </message>
    <message>
        <source>Share of the storage</source>
        <translation></translation>
    </message>
    <message>
        <source>Nothing is kept with these settings.</source>
        <translation></translation>
    </message>
    <message>
        <source>Shares by group</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>ReportCommand</name>
    <message>
        <source>Usage: %1 --export-report PLAN OUT.pdf</source>
        <translation></translation>
    </message>
    <message>
        <source>%1: the plan has no channel groups, so there is nothing to report</source>
        <translation></translation>
    </message>
    <message>
        <source>could not write %1: %2</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>ReportDetailsDialog</name>
    <message>
        <source>Report details</source>
        <translation></translation>
    </message>
    <message>
        <source>Shown on the report&apos;s first page; the project&apos;s name also heads every page. Empty fields are left out.</source>
        <translation></translation>
    </message>
    <message>
        <source>Project:</source>
        <translation></translation>
    </message>
    <message>
        <source>Site:</source>
        <translation></translation>
    </message>
    <message>
        <source>Prepared by:</source>
        <translation></translation>
    </message>
    <message>
        <source>Continue</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>ScenceSelector</name>
    <message>
        <source>ScenceSelector</source>
        <translation>Scene Selector</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-weight:600; color:#acacac;&quot;&gt;Get Picture Failure&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-weight:600; color:#acacac;&quot;&gt;No picture available&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Scence:</source>
        <translation>Scene:</translation>
    </message>
    <message>
        <source>Get Picture Failure</source>
        <translation>No picture available</translation>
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
        <translation>Required Disk Capacity:</translation>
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
        <translation>Import Template</translation>
    </message>
    <message>
        <source>Tip: Need to Restart</source>
        <translation>Note: takes effect after a restart</translation>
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
        <translation>Export failed.</translation>
    </message>
    <message>
        <source>Export Success.</source>
        <translation>Export complete.</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation></translation>
    </message>
    <message>
        <source>Import Failure.</source>
        <translation>Import failed.</translation>
    </message>
    <message>
        <source>Import Success, Restart Software to Work.</source>
        <translation>Import complete. Restart the program to use the new data.</translation>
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
        <translation>Exit Velomar?</translation>
    </message>
    <message>
        <source>Language</source>
        <translation></translation>
    </message>
    <message>
        <source>Restart</source>
        <translation></translation>
    </message>
    <message>
        <source>The language could not be saved to %1.</source>
        <translation></translation>
    </message>
    <message>
        <source>Velomar needs to restart to switch to %1. The devices in the list will not be kept: export them first if you need them. Restart now?</source>
        <translation></translation>
    </message>
    <message>
        <source>Velomar needs to restart to switch to %1. Restart now?</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>WidgetDeviceListBorder</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:18pt; color:#D9DaDb;&quot;&gt;NO DEVICE, &lt;/span&gt;&lt;span style=&quot; font-size:18pt; font-weight:600; color:#D9dadb;&quot;&gt;Please Add Device!&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:18pt; color:#D9DaDb;&quot;&gt;No devices yet. &lt;/span&gt;&lt;span style=&quot; font-size:18pt; font-weight:600; color:#D9dadb;&quot;&gt;Add one on the left.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>apt::ToolsApplication</name>
    <message>
        <source>Hint</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>Display resolution less than 1024*768,are you sure to start the program?</source>
        <translation>The screen resolution is below 1024 × 768. Start the program anyway?</translation>
    </message>
    <message>
        <source>Velomar is already running.</source>
        <translation></translation>
    </message>
    <message>
        <source>Velomar</source>
        <translation></translation>
    </message>
    <message>
        <source>Velomar could not be restarted. Start it again to use the new language.</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>engine::ReadError</name>
    <message>
        <source>column &apos;%1&apos;: </source>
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
        <translation>OK</translation>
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
