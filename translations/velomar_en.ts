<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>About</name>
    <message>
        <source>Copyright (C) 2026 The Velomar developers</source>
        <translation></translation>
    </message>
    <message>
        <source>License GPL-3.0-or-later: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.</source>
        <translation></translation>
    </message>
    <message>
        <source>This is free software: you are free to change and redistribute it.</source>
        <translation></translation>
    </message>
    <message>
        <source>There is NO WARRANTY, to the extent permitted by law.</source>
        <translation></translation>
    </message>
    <message>
        <source>Free software under the GNU GPL version 3 or later</source>
        <translation></translation>
    </message>
</context>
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
        <source>Hint</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>No user manual found.</source>
        <translation></translation>
    </message>
    <message>
        <source>Update Scene</source>
        <translation></translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation></translation>
    </message>
    <message>
        <source>Version %1, build %2</source>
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
    <message>
        <source>Network</source>
        <translation></translation>
    </message>
    <message>
        <source>Clients watching live view:</source>
        <translation></translation>
    </message>
    <message>
        <source>Uplink headroom:</source>
        <translation></translation>
    </message>
    <message>
        <source> %</source>
        <translation></translation>
    </message>
    <message>
        <source>Uplink</source>
        <translation></translation>
    </message>
    <message>
        <source>Link</source>
        <translation></translation>
    </message>
    <message>
        <source>Utilisation</source>
        <translation></translation>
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
    <message>
        <source>Storage System</source>
        <translation></translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n day</numerusform>
            <numerusform>%n days</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n week(s)</source>
        <translation>
            <numerusform>%n week</numerusform>
            <numerusform>%n weeks</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n month(s)</source>
        <translation>
            <numerusform>%n month</numerusform>
            <numerusform>%n months</numerusform>
        </translation>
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
        <source>Recording</source>
        <translation></translation>
    </message>
    <message>
        <source>Recording Mode</source>
        <translation></translation>
    </message>
    <message>
        <source>Hours per Day</source>
        <translation></translation>
    </message>
    <message>
        <source>Retention</source>
        <translation></translation>
    </message>
    <message>
        <source>Sub-stream (kbps)</source>
        <translation></translation>
    </message>
    <message>
        <source>Storage per Day (GB)</source>
        <translation></translation>
    </message>
    <message>
        <source>Required Storage (GB)</source>
        <translation></translation>
    </message>
    <message>
        <source>Total</source>
        <translation></translation>
    </message>
    <message>
        <source>Disk Size</source>
        <translation></translation>
    </message>
    <message>
        <source>Disk Bays</source>
        <translation></translation>
    </message>
    <message>
        <source>RAID</source>
        <translation></translation>
    </message>
    <message>
        <source>Hot Spares</source>
        <translation></translation>
    </message>
    <message>
        <source>Recorder Bandwidth</source>
        <translation></translation>
    </message>
    <message>
        <source>Storage System</source>
        <translation></translation>
    </message>
    <message>
        <source>Data Disks per Recorder</source>
        <translation></translation>
    </message>
    <message>
        <source>Usable per Recorder</source>
        <translation></translation>
    </message>
    <message>
        <source>Required Capacity</source>
        <translation></translation>
    </message>
    <message>
        <source>Recorders</source>
        <translation></translation>
    </message>
    <message>
        <source>Disks</source>
        <translation></translation>
    </message>
    <message>
        <source>Problem</source>
        <translation></translation>
    </message>
    <message>
        <source>Network</source>
        <translation></translation>
    </message>
    <message>
        <source>Live-view Clients</source>
        <translation></translation>
    </message>
    <message>
        <source>Headroom</source>
        <translation></translation>
    </message>
    <message>
        <source>Uplink</source>
        <translation></translation>
    </message>
    <message>
        <source>Link</source>
        <translation></translation>
    </message>
    <message>
        <source>Utilisation</source>
        <translation></translation>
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
    <message>
        <source>Add Groups</source>
        <translation></translation>
    </message>
    <message>
        <source>Recorder Model</source>
        <translation></translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 (automatic)</source>
        <translation></translation>
    </message>
    <message>
        <source>Reserve</source>
        <translation></translation>
    </message>
    <message>
        <source>Recorder</source>
        <translation></translation>
    </message>
    <message>
        <source>Model</source>
        <translation></translation>
    </message>
    <message>
        <source>Channels</source>
        <translation></translation>
    </message>
    <message>
        <source>Incoming (Mbps)</source>
        <translation></translation>
    </message>
    <message>
        <source>Storage (TB)</source>
        <translation></translation>
    </message>
    <message>
        <source>Groups</source>
        <translation></translation>
    </message>
    <message>
        <source>Problems</source>
        <translation></translation>
    </message>
    <message>
        <source>%1: %2 ch</source>
        <translation></translation>
    </message>
    <message>
        <source>Custom</source>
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
    <message>
        <source>Mode:</source>
        <translation></translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation></translation>
    </message>
    <message>
        <source>Event</source>
        <translation></translation>
    </message>
    <message>
        <source>Event share:</source>
        <translation></translation>
    </message>
    <message>
        <source>The share of the day an event recording actually records.</source>
        <translation></translation>
    </message>
    <message>
        <source>Hours per day:</source>
        <translation></translation>
    </message>
    <message>
        <source>Follow calculator</source>
        <translation></translation>
    </message>
    <message>
        <source>Retention (days):</source>
        <translation></translation>
    </message>
    <message>
        <source>Sub-stream for live view:</source>
        <translation></translation>
    </message>
    <message>
        <source>None</source>
        <translation></translation>
    </message>
    <message>
        <source>Edit Device</source>
        <translation></translation>
    </message>
    <message>
        <source>✓ Update</source>
        <translation></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation></translation>
    </message>
    <message>
        <source>Enter a name for the channel group.</source>
        <translation></translation>
    </message>
    <message>
        <source>Enter a channel count from 1 to 1024.</source>
        <translation></translation>
    </message>
    <message>
        <source>Recorder:</source>
        <translation></translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation></translation>
    </message>
    <message>
        <source>Pin the group to a recorder by its number on the Storage System tab; Automatic places it.</source>
        <translation></translation>
    </message>
    <message>
        <source>recorder %1</source>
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
    <name>DeviceListView</name>
    <message>
        <source>Edit</source>
        <translation></translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation></translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation></translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>FigureText</name>
    <message>
        <source>No RAID</source>
        <translation></translation>
    </message>
    <message>
        <source>100 Mbit/s</source>
        <translation></translation>
    </message>
    <message>
        <source>1 Gbit/s</source>
        <translation></translation>
    </message>
    <message>
        <source>10 Gbit/s</source>
        <translation></translation>
    </message>
    <message>
        <source>more than 10 Gbit/s</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 TB</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 TiB</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 Mbps</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation></translation>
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
    <message>
        <source>recorder %1</source>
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
    <name>PlanDocument</name>
    <message>
        <source>Add %1</source>
        <translation></translation>
    </message>
    <message>
        <source>Update %1</source>
        <translation></translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation></translation>
    </message>
    <message numerus="yes">
        <source>Delete %n Groups</source>
        <translation>
            <numerusform>Delete %n Group</numerusform>
            <numerusform>Delete %n Groups</numerusform>
        </translation>
    </message>
    <message>
        <source>Clear</source>
        <translation></translation>
    </message>
    <message>
        <source>Duplicate %1</source>
        <translation></translation>
    </message>
    <message numerus="yes">
        <source>Duplicate %n Groups</source>
        <translation>
            <numerusform>Duplicate %n Group</numerusform>
            <numerusform>Duplicate %n Groups</numerusform>
        </translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation></translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation></translation>
    </message>
    <message>
        <source>Move</source>
        <translation></translation>
    </message>
    <message>
        <source>Switch to PAL</source>
        <translation></translation>
    </message>
    <message>
        <source>Switch to NTSC</source>
        <translation></translation>
    </message>
    <message>
        <source>Change Calculator</source>
        <translation></translation>
    </message>
    <message>
        <source>Change Storage System</source>
        <translation></translation>
    </message>
    <message>
        <source>Change Network</source>
        <translation></translation>
    </message>
    <message>
        <source>Change Report Details</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>PlanSession</name>
    <message>
        <source>Untitled</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>RecorderListModel</name>
    <message>
        <source>Recorder %1</source>
        <translation></translation>
    </message>
    <message>
        <source>Channels</source>
        <translation></translation>
    </message>
    <message>
        <source>Incoming</source>
        <translation></translation>
    </message>
    <message>
        <source>Storage</source>
        <translation></translation>
    </message>
    <message>
        <source>Groups: %1</source>
        <translation></translation>
    </message>
    <message>
        <source>Custom</source>
        <translation></translation>
    </message>
    <message>
        <source>%1, no limit</source>
        <translation></translation>
    </message>
    <message>
        <source>%1/%2 Mbps</source>
        <translation></translation>
    </message>
    <message>
        <source>%1/%2 TB</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 %2 (%3)</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>RecorderRowDelegate</name>
    <message>
        <source>Recorder %1</source>
        <translation></translation>
    </message>
    <message>
        <source>Disks: %1</source>
        <translation></translation>
    </message>
    <message>
        <source>Channels</source>
        <translation></translation>
    </message>
    <message>
        <source>Incoming</source>
        <translation></translation>
    </message>
    <message>
        <source>Storage</source>
        <translation></translation>
    </message>
    <message>
        <source>Groups: %1</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>RecordingText</name>
    <message>
        <source>Event %1 %</source>
        <translation></translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 h/day</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 day</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation></translation>
    </message>
    <message>
        <source>sub-stream %1 kbps</source>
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
    <message>
        <source>Custom recorders: %1 disk bays and %2 Mbps of incoming bandwidth each, as typed, and no channel limit.</source>
        <translation></translation>
    </message>
    <message>
        <source>The recorder model %1 is not in the equipment catalogue.</source>
        <translation></translation>
    </message>
    <message>
        <source>The recorder model %1 of the equipment catalogue: %2 channels, %3 Mbps of incoming bandwidth, %4 disk bays, disks of up to %5 TB.</source>
        <translation></translation>
    </message>
    <message>
        <source>The recorder model is chosen automatically: of the catalogue models that offer the RAID level and take the disk, the one that needs the fewest recorders, and of those the one with the fewest channels.</source>
        <translation></translation>
    </message>
    <message>
        <source>Chosen: %1, with %2 channels, %3 Mbps of incoming bandwidth, %4 disk bays, disks of up to %5 TB.</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 % of each recorder&apos;s incoming bandwidth is kept free: %2 Mbps of %3 Mbps are used.</source>
        <translation></translation>
    </message>
    <message>
        <source>No share of the incoming bandwidth is kept in reserve.</source>
        <translation></translation>
    </message>
    <message>
        <source>The recording groups are placed on recorders of one model (live view only is not placed): every channel on one recorder, none beyond its channels, its incoming bandwidth less the reserve or its usable storage, on as few recorders as these limits allow. A group is split, by whole channels, only where keeping it whole would need another recorder. A group pinned to a recorder stays on it, even beyond a limit; the Recorders table names the problem.</source>
        <translation></translation>
    </message>
    <message>
        <source>Recorders</source>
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
    <name>StorageSystemPage</name>
    <message>
        <source>Recorders and disks</source>
        <translation></translation>
    </message>
    <message>
        <source>Disk size:</source>
        <translation></translation>
    </message>
    <message>
        <source> TB</source>
        <translation></translation>
    </message>
    <message>
        <source>Disk bays per recorder:</source>
        <translation></translation>
    </message>
    <message>
        <source>RAID level:</source>
        <translation></translation>
    </message>
    <message>
        <source>Hot spares per recorder:</source>
        <translation></translation>
    </message>
    <message>
        <source>Recorder&apos;s incoming bandwidth:</source>
        <translation></translation>
    </message>
    <message>
        <source> Mbps</source>
        <translation></translation>
    </message>
    <message>
        <source>Storage system</source>
        <translation></translation>
    </message>
    <message>
        <source>Required capacity</source>
        <translation></translation>
    </message>
    <message>
        <source>Recording bandwidth</source>
        <translation></translation>
    </message>
    <message>
        <source>Data disks per recorder</source>
        <translation></translation>
    </message>
    <message>
        <source>Usable per recorder</source>
        <translation></translation>
    </message>
    <message>
        <source>Recorders</source>
        <translation></translation>
    </message>
    <message>
        <source>Disks</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation></translation>
    </message>
    <message>
        <source>Recorder model:</source>
        <translation></translation>
    </message>
    <message>
        <source>Custom: the bays and bandwidth typed below, no channel limit. Automatic: the catalogue model that needs the fewest recorders.</source>
        <translation></translation>
    </message>
    <message>
        <source>Bandwidth reserve:</source>
        <translation></translation>
    </message>
    <message>
        <source> %</source>
        <translation></translation>
    </message>
    <message>
        <source>The share of each recorder&apos;s incoming bandwidth kept free.</source>
        <translation></translation>
    </message>
    <message>
        <source>Incoming per recorder</source>
        <translation></translation>
    </message>
    <message>
        <source>Recorders and their groups</source>
        <translation></translation>
    </message>
    <message>
        <source>Custom</source>
        <translation></translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 channels, disks up to %2 TB</source>
        <translation></translation>
    </message>
    <message>
        <source>Chosen automatically</source>
        <translation></translation>
    </message>
    <message>
        <source>The model takes</source>
        <translation></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 (%2 % of %3 kept free)</source>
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
    <message>
        <source>Save the changes to “%1” before closing?</source>
        <translation></translation>
    </message>
    <message>
        <source>New Plan</source>
        <translation></translation>
    </message>
    <message>
        <source>Open Plan…</source>
        <translation></translation>
    </message>
    <message>
        <source>Save</source>
        <translation></translation>
    </message>
    <message>
        <source>Save As…</source>
        <translation></translation>
    </message>
    <message>
        <source>Recent Plans</source>
        <translation></translation>
    </message>
    <message>
        <source>Import Camera List…</source>
        <translation></translation>
    </message>
    <message>
        <source>Export Camera List…</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 — Velomar</source>
        <translation></translation>
    </message>
    <message>
        <source>No Recent Plans</source>
        <translation></translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation></translation>
    </message>
    <message>
        <source>Don&apos;t Save</source>
        <translation></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation></translation>
    </message>
    <message>
        <source>Replace File</source>
        <translation></translation>
    </message>
    <message>
        <source>“%1” already exists. Replace it?</source>
        <translation></translation>
    </message>
    <message>
        <source>Replace</source>
        <translation></translation>
    </message>
    <message>
        <source>Save the changes to “%1” before starting a new plan?</source>
        <translation></translation>
    </message>
    <message>
        <source>Open Plan</source>
        <translation></translation>
    </message>
    <message>
        <source>Velomar plans (*.velomar);;All files (*)</source>
        <translation></translation>
    </message>
    <message>
        <source>The plan could not be opened.</source>
        <translation></translation>
    </message>
    <message>
        <source>Save the changes to “%1” before opening another plan?</source>
        <translation></translation>
    </message>
    <message>
        <source>Save Plan As</source>
        <translation></translation>
    </message>
    <message>
        <source>Velomar plans (*.velomar)</source>
        <translation></translation>
    </message>
    <message>
        <source>Save Plan</source>
        <translation></translation>
    </message>
    <message>
        <source>The plan was not saved.</source>
        <translation></translation>
    </message>
    <message>
        <source>Import Camera List</source>
        <translation></translation>
    </message>
    <message>
        <source>Camera lists (*.csv);;All files (*)</source>
        <translation></translation>
    </message>
    <message>
        <source>The camera list could not be imported.</source>
        <translation></translation>
    </message>
    <message>
        <source>The camera list holds no channel groups.</source>
        <translation></translation>
    </message>
    <message>
        <source>The camera list was imported with these remarks:</source>
        <translation></translation>
    </message>
    <message>
        <source>Export Camera List</source>
        <translation></translation>
    </message>
    <message>
        <source>Camera lists (*.csv)</source>
        <translation></translation>
    </message>
    <message>
        <source>The camera list was not exported.</source>
        <translation></translation>
    </message>
    <message>
        <source>Restore Plan</source>
        <translation></translation>
    </message>
    <message>
        <source>The plan from the last session could not be restored.</source>
        <translation></translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation></translation>
    </message>
    <message>
        <source>Velomar was not closed properly last time. Restore the unsaved changes to “%1”?
Channel groups: %2</source>
        <translation></translation>
    </message>
    <message>
        <source>Restore</source>
        <translation></translation>
    </message>
    <message>
        <source>Discard</source>
        <translation></translation>
    </message>
    <message>
        <source>The language could not be saved to %1: %2.</source>
        <translation></translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation></translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation></translation>
    </message>
    <message>
        <source>Redo</source>
        <translation></translation>
    </message>
    <message>
        <source>Import Equipment…</source>
        <translation></translation>
    </message>
    <message>
        <source>Export Equipment…</source>
        <translation></translation>
    </message>
    <message>
        <source>Import Equipment</source>
        <translation></translation>
    </message>
    <message>
        <source>Equipment lists (*.csv);;All files (*)</source>
        <translation></translation>
    </message>
    <message>
        <source>The equipment list could not be imported.</source>
        <translation></translation>
    </message>
    <message numerus="yes">
        <source>%n model(s) added to your equipment catalogue.</source>
        <translation>
            <numerusform>%n model added to your equipment catalogue.</numerusform>
            <numerusform>%n models added to your equipment catalogue.</numerusform>
        </translation>
    </message>
    <message>
        <source>Export Equipment</source>
        <translation></translation>
    </message>
    <message>
        <source>Equipment lists (*.csv)</source>
        <translation></translation>
    </message>
    <message>
        <source>Equipment</source>
        <translation></translation>
    </message>
    <message>
        <source>The equipment list was not exported.</source>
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
    <name>cli::Arguments</name>
    <message>
        <source>Frame standard of the frame rates: pal (default) or ntsc.</source>
        <translation></translation>
    </message>
    <message>
        <source>Disk size for the recording time: 4TB (default), 500GB or a number of TB.</source>
        <translation></translation>
    </message>
    <message>
        <source>Archive period in days (0-365).</source>
        <translation></translation>
    </message>
    <message>
        <source>Archive period in weeks (0-365; default 1 week).</source>
        <translation></translation>
    </message>
    <message>
        <source>Archive period in months of 30 days (0-365).</source>
        <translation></translation>
    </message>
    <message>
        <source>Recording hours a day (0-24, default 24), for both figures.</source>
        <translation></translation>
    </message>
    <message>
        <source>Output: table (default), json or csv.</source>
        <translation></translation>
    </message>
    <message>
        <source>Also save the plan to this file once everything succeeded.</source>
        <translation></translation>
    </message>
    <message>
        <source>Language of the messages and of the encodings offered: en, zh or ru.</source>
        <translation></translation>
    </message>
    <message>
        <source>A plan file (.velomar), a camera list (.csv), or - for a camera list on standard input.</source>
        <translation></translation>
    </message>
    <message>
        <source>No input file given.</source>
        <translation></translation>
    </message>
    <message>
        <source>Only one input file, not %1: %2</source>
        <translation></translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not %3</source>
        <translation></translation>
    </message>
    <message>
        <source>pal or ntsc</source>
        <translation></translation>
    </message>
    <message>
        <source>a whole number of TB or GB from 0 to 50000, such as 4TB or 500GB</source>
        <translation></translation>
    </message>
    <message>
        <source>a whole number from 0 to 365</source>
        <translation></translation>
    </message>
    <message>
        <source>Only one of --days, --weeks and --months, not %1</source>
        <translation></translation>
    </message>
    <message>
        <source> and </source>
        <translation></translation>
    </message>
    <message>
        <source>a whole number of hours from 0 to 24</source>
        <translation></translation>
    </message>
    <message>
        <source>table, json or csv</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 needs a file name</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 writes a file, not standard output</source>
        <translation></translation>
    </message>
    <message>
        <source>en, zh or ru</source>
        <translation></translation>
    </message>
    <message>
        <source>Storage system: the size of one disk in TB as sold (1-100, default 8).</source>
        <translation></translation>
    </message>
    <message>
        <source>Storage system: disk bays per recorder (1-128, default 8).</source>
        <translation></translation>
    </message>
    <message>
        <source>Storage system: RAID level none, 1, 5 (default), 6 or 10.</source>
        <translation></translation>
    </message>
    <message>
        <source>Storage system: hot spares per recorder (0-128, default 0).</source>
        <translation></translation>
    </message>
    <message>
        <source>Storage system: a recorder&apos;s maximum incoming bandwidth in Mbps (1-100000, default 320).</source>
        <translation></translation>
    </message>
    <message>
        <source>Network: clients watching live view at once (1-1000, default 1).</source>
        <translation></translation>
    </message>
    <message>
        <source>Network: headroom kept on the uplink in percent (0-400, default 30).</source>
        <translation></translation>
    </message>
    <message>
        <source>Recommends the bitrates of a camera list or plan and computes its bandwidth, how long a disk holds the recordings, the disk an archive period needs, the recorders and disks of a storage system and the network link.</source>
        <translation></translation>
    </message>
    <message>
        <source>a whole number from %1 to %2</source>
        <translation></translation>
    </message>
    <message>
        <source>none, 1, 5, 6 or 10</source>
        <translation></translation>
    </message>
    <message>
        <source>Storage system: the recorder, a model of the equipment catalogue, auto (the model that needs the fewest recorders) or custom (default: the bays and bandwidth above, no channel limit).</source>
        <translation></translation>
    </message>
    <message>
        <source>Storage system: percent of a recorder&apos;s incoming bandwidth kept free (0-90, default 0).</source>
        <translation></translation>
    </message>
    <message>
        <source>An equipment list (CSV) whose models are added to the catalogue for this run.</source>
        <translation></translation>
    </message>
    <message>
        <source>a recorder model, auto or custom</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>cli::Calc</name>
    <message>
        <source>no bitrate tables in %1: the data files belong beside the program</source>
        <translation></translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation></translation>
    </message>
    <message>
        <source>is a folder, not a plan or a camera list</source>
        <translation></translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation></translation>
    </message>
    <message>
        <source>the output could not be written</source>
        <translation></translation>
    </message>
    <message>
        <source>Try &apos;velomar-calc --help&apos; for more information.</source>
        <translation></translation>
    </message>
    <message>
        <source>--recorder %1: no such recorder model in %2</source>
        <translation></translation>
    </message>
    <message>
        <source> or </source>
        <translation></translation>
    </message>
</context>
<context>
    <name>cli::Output</name>
    <message>
        <source>low</source>
        <translation></translation>
    </message>
    <message>
        <source>high</source>
        <translation></translation>
    </message>
    <message>
        <source>medium</source>
        <translation></translation>
    </message>
    <message>
        <source>live view</source>
        <translation></translation>
    </message>
    <message>
        <source>recording</source>
        <translation></translation>
    </message>
    <message>
        <source>both</source>
        <translation></translation>
    </message>
    <message>
        <source>#</source>
        <translation></translation>
    </message>
    <message>
        <source>Name</source>
        <translation></translation>
    </message>
    <message>
        <source>Type</source>
        <translation></translation>
    </message>
    <message>
        <source>Count</source>
        <translation></translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation></translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation></translation>
    </message>
    <message>
        <source>FPS / scene</source>
        <translation></translation>
    </message>
    <message>
        <source>Complexity</source>
        <translation></translation>
    </message>
    <message>
        <source>kbps each</source>
        <translation></translation>
    </message>
    <message>
        <source>Usage</source>
        <translation></translation>
    </message>
    <message>
        <source>Total kbps</source>
        <translation></translation>
    </message>
    <message>
        <source>Channel groups (NTSC)</source>
        <translation></translation>
    </message>
    <message>
        <source>Channel groups (PAL)</source>
        <translation></translation>
    </message>
    <message>
        <source>* typed rather than recommended</source>
        <translation></translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n day</numerusform>
            <numerusform>%n days</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n week(s)</source>
        <translation>
            <numerusform>%n week</numerusform>
            <numerusform>%n weeks</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n month(s)</source>
        <translation>
            <numerusform>%n month</numerusform>
            <numerusform>%n months</numerusform>
        </translation>
    </message>
    <message>
        <source>Channels (live view)</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 (IPC %2, DVR %3)</source>
        <translation></translation>
    </message>
    <message>
        <source>Recording bandwidth</source>
        <translation></translation>
    </message>
    <message>
        <source>Live-view bandwidth</source>
        <translation></translation>
    </message>
    <message>
        <source>Recording time on %1 at %2 h a day</source>
        <translation></translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <translation></translation>
    </message>
    <message>
        <source>Disk for %1 at %2 h a day</source>
        <translation></translation>
    </message>
    <message>
        <source>Recording</source>
        <translation></translation>
    </message>
    <message>
        <source>Hours a day</source>
        <translation></translation>
    </message>
    <message>
        <source>Days kept</source>
        <translation></translation>
    </message>
    <message>
        <source>Sub-stream kbps</source>
        <translation></translation>
    </message>
    <message>
        <source>GB a day</source>
        <translation></translation>
    </message>
    <message>
        <source>Required GB</source>
        <translation></translation>
    </message>
    <message>
        <source>live view only</source>
        <translation></translation>
    </message>
    <message>
        <source>event, %1 %</source>
        <translation></translation>
    </message>
    <message>
        <source>continuous</source>
        <translation></translation>
    </message>
    <message>
        <source>Storage per group for %1 at %2 h a day</source>
        <translation></translation>
    </message>
    <message>
        <source>* the group&apos;s own setting; the others follow the calculator</source>
        <translation></translation>
    </message>
    <message>
        <source>no RAID</source>
        <translation></translation>
    </message>
    <message>
        <source>RAID %1</source>
        <translation></translation>
    </message>
    <message>
        <source>Storage system</source>
        <translation></translation>
    </message>
    <message>
        <source>Each recorder</source>
        <translation></translation>
    </message>
    <message>
        <source>Recorders</source>
        <translation></translation>
    </message>
    <message>
        <source>Network uplink</source>
        <translation></translation>
    </message>
    <message numerus="yes">
        <source>%1 Mbps for %n live-view client(s) with %2 % headroom</source>
        <translation>
            <numerusform>%1 Mbps for %n live-view client with %2 % headroom</numerusform>
            <numerusform>%1 Mbps for %n live-view clients with %2 % headroom</numerusform>
        </translation>
    </message>
    <message>
        <source>100 Mbit/s</source>
        <translation></translation>
    </message>
    <message>
        <source>1 Gbit/s</source>
        <translation></translation>
    </message>
    <message>
        <source>10 Gbit/s</source>
        <translation></translation>
    </message>
    <message>
        <source>more than 10 Gbit/s</source>
        <translation></translation>
    </message>
    <message>
        <source>%1, %2 % used</source>
        <translation></translation>
    </message>
    <message>
        <source>Network link</source>
        <translation></translation>
    </message>
    <message numerus="yes">
        <source>%1 TB disks, %2 bays, %3, %n hot spare(s), %4 Mbps a recorder</source>
        <translation>
            <numerusform>%1 TB disks, %2 bays, %3, %n hot spare, %4 Mbps a recorder</numerusform>
            <numerusform>%1 TB disks, %2 bays, %3, %n hot spares, %4 Mbps a recorder</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n data disk(s), %1 TB (%2 TiB) usable</source>
        <translation>
            <numerusform>%n data disk, %1 TB (%2 TiB) usable</numerusform>
            <numerusform>%n data disks, %1 TB (%2 TiB) usable</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, with %n disk(s) in all</source>
        <translation>
            <numerusform>%1, with %n disk in all</numerusform>
            <numerusform>%1, with %n disks in all</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n channel(s), %2 Mbps, %3 bays, disks up to %4 TB</source>
        <translation>
            <numerusform>%1: %n channel, %2 Mbps, %3 bays, disks up to %4 TB</numerusform>
            <numerusform>%1: %n channels, %2 Mbps, %3 bays, disks up to %4 TB</numerusform>
        </translation>
    </message>
    <message>
        <source>Recorder model</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 (chosen automatically)</source>
        <translation></translation>
    </message>
    <message>
        <source>Bandwidth reserve</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 % of a recorder&apos;s incoming bandwidth kept free, %2 Mbps usable</source>
        <translation></translation>
    </message>
    <message>
        <source>Channels</source>
        <translation></translation>
    </message>
    <message>
        <source>Incoming Mbps</source>
        <translation></translation>
    </message>
    <message>
        <source>Storage TB</source>
        <translation></translation>
    </message>
    <message>
        <source>Disks</source>
        <translation></translation>
    </message>
    <message>
        <source>Groups</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 %2 (%3)</source>
        <translation></translation>
    </message>
    <message>
        <source>! recorder %1: %2</source>
        <translation></translation>
    </message>
    <message>
        <source>Recorders (%1)</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>engine::CameraList</name>
    <message>
        <source>%1: further warnings left out</source>
        <translation></translation>
    </message>
    <message>
        <source>the text is not valid UTF-8; save the list as &quot;CSV UTF-8&quot;</source>
        <translation></translation>
    </message>
    <message>
        <source>unknown column, ignored</source>
        <translation></translation>
    </message>
    <message>
        <source>the column appears twice in the header (columns %1 and %2)</source>
        <translation></translation>
    </message>
    <message>
        <source>the header has no such column, and every list needs it; the first row must name the columns</source>
        <translation></translation>
    </message>
    <message>
        <source>the row has more fields than the header has columns (%1); a separator inside a value needs quotes</source>
        <translation></translation>
    </message>
    <message>
        <source>the column has no name; its values are ignored</source>
        <translation></translation>
    </message>
    <message>
        <source>every group needs a channel count</source>
        <translation></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a whole number</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 channels is out of range; use %2 to %3</source>
        <translation></translation>
    </message>
    <message>
        <source>unknown type &apos;%1&apos;; use IPC or DVR</source>
        <translation></translation>
    </message>
    <message>
        <source>the program&apos;s data offers no encoding to default to</source>
        <translation></translation>
    </message>
    <message>
        <source>unknown encoding &apos;%1&apos;; use one of: %2</source>
        <translation></translation>
    </message>
    <message>
        <source>the encoding %1 offers no resolution for %2</source>
        <translation></translation>
    </message>
    <message>
        <source>unknown resolution &apos;%1&apos; for %2 %3; use one of: %4</source>
        <translation></translation>
    </message>
    <message>
        <source>the program&apos;s data offers no frame rate to default to</source>
        <translation></translation>
    </message>
    <message>
        <source>frame rate &apos;%1&apos; is not offered under %2; use one of: %3</source>
        <translation></translation>
    </message>
    <message>
        <source>unknown complexity &apos;%1&apos;; use low, medium or high</source>
        <translation></translation>
    </message>
    <message>
        <source>unknown usage &apos;%1&apos;; use live, record or both</source>
        <translation></translation>
    </message>
    <message>
        <source>no bitrate is recommended for %1 %2 at %3 fps; give one in bitrate_kbps</source>
        <translation></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a whole number of kbps</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 kbps is out of range; use %2 to %3</source>
        <translation></translation>
    </message>
    <message>
        <source>the file is larger than %1 MiB and is not read; a camera list is far smaller</source>
        <translation></translation>
    </message>
    <message>
        <source>a quote opened here is never closed</source>
        <translation></translation>
    </message>
    <message>
        <source>text follows a closing quote; a quote inside a quoted value is written twice (&quot;&quot;)</source>
        <translation></translation>
    </message>
    <message>
        <source>the list has more than %1 groups</source>
        <translation></translation>
    </message>
    <message>
        <source>the file is empty; a camera list starts with a header row naming its columns, such as name,count</source>
        <translation></translation>
    </message>
    <message>
        <source>the list has no groups</source>
        <translation></translation>
    </message>
    <message>
        <source>no such file</source>
        <translation></translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation></translation>
    </message>
    <message>
        <source>%1: cannot be written: %2</source>
        <translation></translation>
    </message>
    <message>
        <source>unknown recording &apos;%1&apos;; use continuous or event</source>
        <translation></translation>
    </message>
    <message>
        <source>a share of the time is only for event recording; set recording to event or leave event_share empty</source>
        <translation></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a whole number of percent</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 % is out of range; use %2 to %3</source>
        <translation></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a whole number of hours</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 hours a day is out of range; use %2 to %3</source>
        <translation></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a whole number of days</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 days is out of range; use %2 to %3</source>
        <translation></translation>
    </message>
    <message>
        <source>the name is %1 characters long; a name has at most %2</source>
        <translation></translation>
    </message>
    <message>
        <source>unknown bitrate source &apos;%1&apos;; use typed or recommended</source>
        <translation></translation>
    </message>
    <message>
        <source>a typed bitrate needs its value; give it, or leave bitrate_source empty for the recommendation</source>
        <translation></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a recorder&apos;s number</source>
        <translation></translation>
    </message>
    <message>
        <source>recorder %1 is out of range; use %2 to %3</source>
        <translation></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a number of kbps</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>engine::Equipment</name>
    <message>
        <source>the column appears twice in the header (columns %1 and %2)</source>
        <translation></translation>
    </message>
    <message>
        <source>the header has no such column; the first row names the columns: %1</source>
        <translation></translation>
    </message>
    <message>
        <source>a value is needed here, a whole number from %1 to %2</source>
        <translation></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a whole number from %2 to %3</source>
        <translation></translation>
    </message>
    <message>
        <source>a number from 0 to %1, at most three decimals</source>
        <translation></translation>
    </message>
    <message>
        <source>a number above 0, up to %1, at most three decimals</source>
        <translation></translation>
    </message>
    <message>
        <source>a value is needed here, %1</source>
        <translation></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not %2</source>
        <translation></translation>
    </message>
    <message>
        <source>list the levels offered separated by &apos;;&apos;, from none, 1, 5, 6, 10</source>
        <translation></translation>
    </message>
    <message>
        <source>a value is needed here: %1</source>
        <translation></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a RAID level: %2</source>
        <translation></translation>
    </message>
    <message>
        <source>RAID %1 is listed twice</source>
        <translation></translation>
    </message>
    <message>
        <source>the row has more fields than the header has columns (%1); a comma inside a value needs quotes</source>
        <translation></translation>
    </message>
    <message>
        <source>unknown kind &apos;%1&apos;; use recorder, switch or disk</source>
        <translation></translation>
    </message>
    <message>
        <source>a %1 has no such value; leave the cell empty</source>
        <translation></translation>
    </message>
    <message>
        <source>every %1 needs a model name</source>
        <translation></translation>
    </message>
    <message>
        <source>the name is %1 characters long; use at most %2</source>
        <translation></translation>
    </message>
    <message>
        <source>the name holds a control character</source>
        <translation></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a word of its own for the recorder choice; name the model otherwise</source>
        <translation></translation>
    </message>
    <message>
        <source>the recorder &apos;%1&apos; is listed twice</source>
        <translation></translation>
    </message>
    <message>
        <source>PoE ports need a PoE budget above 0 W</source>
        <translation></translation>
    </message>
    <message>
        <source>the switch &apos;%1&apos; is listed twice</source>
        <translation></translation>
    </message>
    <message>
        <source>a %1 TB disk is listed twice</source>
        <translation></translation>
    </message>
    <message>
        <source>the file is larger than %1 MiB and is not read; an equipment list is far smaller</source>
        <translation></translation>
    </message>
    <message>
        <source>the text is not valid UTF-8; save the list as &quot;CSV UTF-8&quot;</source>
        <translation></translation>
    </message>
    <message>
        <source>a quote is never closed, or text follows a closing quote; a quote inside a quoted value is written twice (&quot;&quot;)</source>
        <translation></translation>
    </message>
    <message>
        <source>the list has more than %1 models</source>
        <translation></translation>
    </message>
    <message>
        <source>the file is empty; an equipment list starts with a header row naming its columns</source>
        <translation></translation>
    </message>
    <message>
        <source>is not a regular file</source>
        <translation></translation>
    </message>
    <message>
        <source>no such file</source>
        <translation></translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation></translation>
    </message>
    <message>
        <source>%1: cannot be written: %2</source>
        <translation></translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>engine::Placement</name>
    <message>
        <source>The recorder %1 offers RAID %2, not %3.</source>
        <translation></translation>
    </message>
    <message>
        <source>The recorder %1 takes disks of up to %2 TB, not %3 TB.</source>
        <translation></translation>
    </message>
    <message>
        <source>Group %1 (%2): one channel keeps %3 TB, more than a recorder holds (%4 TB).</source>
        <translation></translation>
    </message>
    <message>
        <source>Group %1 (%2): one channel sends %3 Mbps, more than a recorder takes in (%4 Mbps).</source>
        <translation></translation>
    </message>
    <message>
        <source>pinned groups put %1 channels on it; it takes %2</source>
        <translation></translation>
    </message>
    <message>
        <source>pinned groups send it %1 Mbps; it takes in %2 Mbps</source>
        <translation></translation>
    </message>
    <message>
        <source>pinned groups keep %1 TB on it; it holds %2 TB</source>
        <translation></translation>
    </message>
    <message>
        <source>The recorder model &quot;%1&quot; is not in the equipment catalogue.</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>engine::PlanFile</name>
    <message>
        <source>a list</source>
        <translation></translation>
    </message>
    <message>
        <source>an object</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 must be an object ({ ... }), not %2</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 must be text, not %2</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 must be a whole number from %2 to %3, not %4</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 must be a number from %2 to %3, not %4</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 must be one of %2, not %3</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 must be a whole number, 1 or more, not %2</source>
        <translation></translation>
    </message>
    <message>
        <source>the file was written by a newer Velomar: it has plan format version %1, and this Velomar reads format versions up to %2</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 must be %2, not %3: this is not a Velomar plan</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 must be a list ([ ... ]), not %2</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 holds %2 groups; a plan has at most %3</source>
        <translation></translation>
    </message>
    <message>
        <source>column %1: %2</source>
        <translation></translation>
    </message>
    <message>
        <source>the file is larger than %1 MiB, the limit for plan files</source>
        <translation></translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation></translation>
    </message>
    <message>
        <source>the file is UTF-16 text; plan files are UTF-8</source>
        <translation></translation>
    </message>
    <message>
        <source>the file is not UTF-8 text (byte 0x%1); plan files are UTF-8</source>
        <translation></translation>
    </message>
    <message>
        <source>not valid JSON: %1</source>
        <translation></translation>
    </message>
    <message>
        <source>the file holds a list, not a plan: a plan file is one JSON object ({ ... })</source>
        <translation></translation>
    </message>
    <message>
        <source>is a folder, not a plan file</source>
        <translation></translation>
    </message>
    <message>
        <source>is not a regular file</source>
        <translation></translation>
    </message>
    <message>
        <source>could not be opened: %1</source>
        <translation></translation>
    </message>
    <message>
        <source>could not be read: %1</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 could not be saved: %2</source>
        <translation></translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation></translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation></translation>
    </message>
    <message>
        <source>the folder %1 is not writable</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 must be a whole number from %2 to %3, or null to follow the calculator, not %4</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 must be true or false, not %2</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 must be &quot;custom&quot;, &quot;auto&quot; or a recorder model of at most 100 characters, not %2</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 must be a recorder&apos;s number from %2 to %3, or null for none, not %4</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 is %2 characters long; it may have at most %3</source>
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
    <name>engine::Recording</name>
    <message>
        <source>A recorder has %1 to %2 disk bays.</source>
        <translation></translation>
    </message>
    <message>
        <source>A disk holds %1 to %2 TB.</source>
        <translation></translation>
    </message>
    <message>
        <source>A recorder takes in %1 to %2 Mbps.</source>
        <translation></translation>
    </message>
    <message>
        <source>The hot spares leave no disk for recordings.</source>
        <translation></translation>
    </message>
    <message>
        <source>RAID 1 needs an even number of disks, at least two, besides the hot spares.</source>
        <translation></translation>
    </message>
    <message>
        <source>RAID 10 needs an even number of disks, at least four, besides the hot spares.</source>
        <translation></translation>
    </message>
    <message>
        <source>RAID 5 needs at least three disks besides the hot spares.</source>
        <translation></translation>
    </message>
    <message>
        <source>RAID 6 needs at least four disks besides the hot spares.</source>
        <translation></translation>
    </message>
    <message>
        <source>The site needs more than a million recorders.</source>
        <translation></translation>
    </message>
    <message>
        <source>A recorder needs at least one disk bay.</source>
        <translation></translation>
    </message>
    <message>
        <source>The disk size must be at least 1 TB.</source>
        <translation></translation>
    </message>
    <message>
        <source>A recorder&apos;s incoming bandwidth must be at least 1 Mbps.</source>
        <translation></translation>
    </message>
    <message>
        <source>The recorder model is not in the equipment catalogue.</source>
        <translation></translation>
    </message>
    <message>
        <source>The recorder model does not offer this RAID level.</source>
        <translation></translation>
    </message>
    <message>
        <source>The disk is larger than the recorder model takes.</source>
        <translation></translation>
    </message>
    <message>
        <source>No recorder in the equipment catalogue takes these groups.</source>
        <translation></translation>
    </message>
    <message>
        <source>One channel of a group is more than a recorder takes.</source>
        <translation></translation>
    </message>
    <message>
        <source>The bandwidth reserve is %1 to %2 percent.</source>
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
