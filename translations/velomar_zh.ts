<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>About</name>
    <message>
        <source>Copyright (C) 2026 The Velomar developers</source>
        <translation>版权所有 © 2026 Velomar 开发者</translation>
    </message>
    <message>
        <source>License GPL-3.0-or-later: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.</source>
        <translation>许可证 GPL-3.0-or-later：GNU GPL 第 3 版或更高版本 &lt;https://gnu.org/licenses/gpl.html&gt;。</translation>
    </message>
    <message>
        <source>This is free software: you are free to change and redistribute it.</source>
        <translation>本程序是自由软件：您可以自由修改和重新发布。</translation>
    </message>
    <message>
        <source>There is NO WARRANTY, to the extent permitted by law.</source>
        <translation>在法律允许的范围内，不提供任何担保。</translation>
    </message>
    <message>
        <source>Free software under the GNU GPL version 3 or later</source>
        <translation>依据 GNU GPL 第 3 版或更高版本发布的自由软件</translation>
    </message>
</context>
<context>
    <name>AboutDialog</name>
    <message>
        <source>Velomar</source>
        <translation>Velomar</translation>
    </message>
    <message>
        <source>User Help</source>
        <translation>用户手册</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>No user manual found.</source>
        <translation>未找到用户手册。</translation>
    </message>
    <message>
        <source>Update Scene</source>
        <translation>更新场景</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>版本 %1</translation>
    </message>
    <message>
        <source>Version %1, build %2</source>
        <translation>版本 %1，构建 %2</translation>
    </message>
</context>
<context>
    <name>BandWidthPage</name>
    <message>
        <source>Channel Counts</source>
        <translation>通道数</translation>
    </message>
    <message>
        <source>IPC Counts</source>
        <translation>IPC 数量</translation>
    </message>
    <message>
        <source>DVR Counts</source>
        <translation>DVR 数量</translation>
    </message>
    <message>
        <source>Total Band Width(%1)</source>
        <translation>总带宽(%1)</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>网络</translation>
    </message>
    <message>
        <source>Clients watching live view:</source>
        <translation>同时预览的客户端：</translation>
    </message>
    <message>
        <source>Uplink headroom:</source>
        <translation>上行余量：</translation>
    </message>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <source>Uplink</source>
        <translation>上行带宽</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>链路</translation>
    </message>
    <message>
        <source>Utilisation</source>
        <translation>利用率</translation>
    </message>
</context>
<context>
    <name>BitrateTable</name>
    <message>
        <source>the row has no rates</source>
        <translation>该行没有码率值</translation>
    </message>
    <message>
        <source>the row has %1 rates, the header %2</source>
        <translation>该行有 %1 个码率值，表头有 %2 个</translation>
    </message>
    <message>
        <source>the rate %1 is negative</source>
        <translation>码率 %1 为负数</translation>
    </message>
    <message>
        <source>the rate &quot;%1&quot; is not a whole number of kbps</source>
        <translation>码率“%1”不是以 kbps 为单位的整数</translation>
    </message>
</context>
<context>
    <name>CapacityCalculation</name>
    <message>
        <source>Capacity Calculation :</source>
        <translation>容量计算</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清空</translation>
    </message>
</context>
<context>
    <name>DataCalculatorPage</name>
    <message>
        <source> GB</source>
        <translation> GB</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>GB</translation>
    </message>
    <message>
        <source> TB</source>
        <translation> TB</translation>
    </message>
    <message>
        <source>TB</source>
        <translation>TB</translation>
    </message>
    <message>
        <source>CalTime</source>
        <translation>保存时长</translation>
    </message>
    <message>
        <source>CalDisk</source>
        <translation>硬盘容量</translation>
    </message>
    <message>
        <source>CalBandWith</source>
        <translation>带宽</translation>
    </message>
    <message>
        <source>set disk size : </source>
        <translation>硬盘容量： </translation>
    </message>
    <message>
        <source>record time :</source>
        <translation>每日录像时长：</translation>
    </message>
    <message>
        <source>h</source>
        <translation>小时</translation>
    </message>
    <message>
        <source>set save time:</source>
        <translation>保存时长：</translation>
    </message>
    <message>
        <source>DAY</source>
        <translation>天</translation>
    </message>
    <message>
        <source>WEEK</source>
        <translation>周</translation>
    </message>
    <message>
        <source>MONTH</source>
        <translation>个月</translation>
    </message>
    <message>
        <source>record time each day :</source>
        <translation>每日录像时长：</translation>
    </message>
    <message>
        <source>Storage System</source>
        <translation>存储系统</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n 天</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n week(s)</source>
        <translation>
            <numerusform>%n 周</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n month(s)</source>
        <translation>
            <numerusform>%n 个月</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DataDisplayPage</name>
    <message>
        <source>Video can be saved:</source>
        <translation>可保存时长：</translation>
    </message>
    <message>
        <source>By Day</source>
        <translation>按天</translation>
    </message>
    <message>
        <source>Day(s)</source>
        <translation>天</translation>
    </message>
    <message>
        <source>By Week</source>
        <translation>按周</translation>
    </message>
    <message>
        <source>Week(s)</source>
        <translation>周</translation>
    </message>
    <message>
        <source>By Month</source>
        <translation>按月</translation>
    </message>
    <message>
        <source>Month(s)</source>
        <translation>个月</translation>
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
        <translation>清空</translation>
    </message>
    <message>
        <source>Clear all the channels?</source>
        <translation>确定清空列表中的所有设备？</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>设备名称</translation>
    </message>
    <message>
        <source>Device Quantity</source>
        <translation>通道数</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>分辨率</translation>
    </message>
    <message>
        <source>Frame Rate(fps)</source>
        <translation>帧率(fps)</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>编码格式</translation>
    </message>
    <message>
        <source>Recommended Bitrate(kbps)</source>
        <translation>单通道码率(kbps)</translation>
    </message>
    <message>
        <source>Space Given</source>
        <translation>按硬盘容量计算保存时长</translation>
    </message>
    <message>
        <source>Disk Space</source>
        <translation>硬盘容量</translation>
    </message>
    <message>
        <source>Recording Time/day</source>
        <translation>每日录像时长</translation>
    </message>
    <message>
        <source>Recording Time By Day</source>
        <translation>保存时长(天)</translation>
    </message>
    <message>
        <source>Recording Time By Week</source>
        <translation>保存时长(周)</translation>
    </message>
    <message>
        <source>Recording Time By Month</source>
        <translation>保存时长(月)</translation>
    </message>
    <message>
        <source>h</source>
        <translation>小时</translation>
    </message>
    <message>
        <source>Time Given</source>
        <translation>按保存时长计算所需硬盘容量</translation>
    </message>
    <message>
        <source>Recording Time</source>
        <translation>保存时长</translation>
    </message>
    <message>
        <source>Required Disk Space</source>
        <translation>所需硬盘容量</translation>
    </message>
    <message>
        <source>Bandwidth</source>
        <translation>带宽</translation>
    </message>
    <message>
        <source>Total device number</source>
        <translation>通道总数</translation>
    </message>
    <message>
        <source>Total Band Width</source>
        <translation>总带宽</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>导出报告</translation>
    </message>
    <message>
        <source>File (*.pdf )</source>
        <translation>PDF 文件 (*.pdf)</translation>
    </message>
    <message>
        <source>You didn&apos;t select any files.</source>
        <translation>未选择文件，报告未保存。</translation>
    </message>
    <message>
        <source>Saved.</source>
        <translation>报告已保存。</translation>
    </message>
    <message>
        <source>Saving failed.</source>
        <translation>报告保存失败。</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>录像</translation>
    </message>
    <message>
        <source>Recording Mode</source>
        <translation>录像方式</translation>
    </message>
    <message>
        <source>Hours per Day</source>
        <translation>每天录像时长</translation>
    </message>
    <message>
        <source>Retention</source>
        <translation>保存时长</translation>
    </message>
    <message>
        <source>Sub-stream (kbps)</source>
        <translation>子码流 (kbps)</translation>
    </message>
    <message>
        <source>Storage per Day (GB)</source>
        <translation>每天存储量 (GB)</translation>
    </message>
    <message>
        <source>Required Storage (GB)</source>
        <translation>所需存储 (GB)</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>合计</translation>
    </message>
    <message>
        <source>Disk Size</source>
        <translation>单盘容量</translation>
    </message>
    <message>
        <source>Disk Bays</source>
        <translation>盘位数</translation>
    </message>
    <message>
        <source>RAID</source>
        <translation>RAID</translation>
    </message>
    <message>
        <source>Hot Spares</source>
        <translation>热备盘</translation>
    </message>
    <message>
        <source>Recorder Bandwidth</source>
        <translation>录像机接入带宽</translation>
    </message>
    <message>
        <source>Storage System</source>
        <translation>存储系统</translation>
    </message>
    <message>
        <source>Data Disks per Recorder</source>
        <translation>每台数据盘</translation>
    </message>
    <message>
        <source>Usable per Recorder</source>
        <translation>每台可用容量</translation>
    </message>
    <message>
        <source>Required Capacity</source>
        <translation>所需容量</translation>
    </message>
    <message>
        <source>Recorders</source>
        <translation>录像机数量</translation>
    </message>
    <message>
        <source>Disks</source>
        <translation>硬盘数量</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>问题</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>网络</translation>
    </message>
    <message>
        <source>Live-view Clients</source>
        <translation>预览客户端</translation>
    </message>
    <message>
        <source>Headroom</source>
        <translation>余量</translation>
    </message>
    <message>
        <source>Uplink</source>
        <translation>上行带宽</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>链路</translation>
    </message>
    <message>
        <source>Utilisation</source>
        <translation>利用率</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 已存在。要替换它吗？</translation>
    </message>
    <message>
        <source>Writing the report…</source>
        <translation>正在生成报告…</translation>
    </message>
    <message>
        <source>Add Groups</source>
        <translation>添加通道组</translation>
    </message>
    <message>
        <source>Recorder Model</source>
        <translation>录像机型号</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>%1 (automatic)</source>
        <translation>%1（自动）</translation>
    </message>
    <message>
        <source>Reserve</source>
        <translation>预留</translation>
    </message>
    <message>
        <source>Recorder</source>
        <translation>录像机</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>型号</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>Incoming (Mbps)</source>
        <translation>接入带宽 (Mbps)</translation>
    </message>
    <message>
        <source>Storage (TB)</source>
        <translation>存储 (TB)</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>分组</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>问题</translation>
    </message>
    <message>
        <source>%1: %2 ch</source>
        <translation>%1：%2 路</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
</context>
<context>
    <name>DeviceEditor</name>
    <message>
        <source>DeviceEditor</source>
        <translation>设备编辑</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>添加设备</translation>
    </message>
    <message>
        <source>Channel Name :</source>
        <translation>通道名称：</translation>
    </message>
    <message>
        <source>Channel Counts :</source>
        <translation>通道数：</translation>
    </message>
    <message>
        <source>Device Type :</source>
        <translation>设备类型：</translation>
    </message>
    <message>
        <source>Encode Section :        </source>
        <translation>码率类型：        </translation>
    </message>
    <message>
        <source>Fixed Rate</source>
        <translation>定码率</translation>
    </message>
    <message>
        <source>VarRate</source>
        <translation>变码率</translation>
    </message>
    <message>
        <source>View/Recording</source>
        <translation>预览/录像</translation>
    </message>
    <message>
        <source>Live view &amp; Recording</source>
        <translation>预览和录像</translation>
    </message>
    <message>
        <source>Live view</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>录像</translation>
    </message>
    <message>
        <source>Encoding Type :</source>
        <translation>编码格式：</translation>
    </message>
    <message>
        <source>Device Resolution :</source>
        <translation>分辨率：</translation>
    </message>
    <message>
        <source>Frame Rate :     </source>
        <translation>帧率(fps)：     </translation>
    </message>
    <message>
        <source>Scene Complexity :</source>
        <translation>场景复杂度：</translation>
    </message>
    <message>
        <source>Notes: For some extremely complex scenarios with lots of details and movements, the bitrate is likely to be far higher than recommended value.</source>
        <translation>注：对于细节丰富、运动频繁的极复杂场景，实际码率可能远高于推荐值。</translation>
    </message>
    <message>
        <source>Recommend Rate :</source>
        <translation>推荐码率：</translation>
    </message>
    <message>
        <source>kbps</source>
        <translation>kbps</translation>
    </message>
    <message>
        <source>+ Add</source>
        <translation>+ 添加</translation>
    </message>
    <message>
        <source>PAL</source>
        <translation>PAL</translation>
    </message>
    <message>
        <source>NTSC</source>
        <translation>NTSC</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>中</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <source>Low: scenarios with limited details, limited movement, e.g. stairway, warehouse, meeting room.</source>
        <translation>低：细节少、运动少的场景，如楼梯间、仓库、会议室。</translation>
    </message>
    <message>
        <source>Medium: scenarios with medium details, medium movements, e.g. reception, schoolyard parking lot.</source>
        <translation>中：细节和运动适中的场景，如前台、校园停车场。</translation>
    </message>
    <message>
        <source>High: scenarios with lots of details, lots of movements, or low light, e.g. station, intersection, square.</source>
        <translation>高：细节多、运动多或光线较暗的场景，如车站、路口、广场。</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>No usable bitrate tables were found, so no bitrate can be recommended. Enter it yourself.</source>
        <translation>未找到可用的码率表，无法推荐码率，请手动输入。</translation>
    </message>
    <message>
        <source>A bitrate table row was skipped: %1.</source>
        <translation>已跳过码率表中的一行：%1。</translation>
    </message>
    <message>
        <source>%1 bitrate table rows were skipped. The first: %2.</source>
        <translation>已跳过码率表中的 %1 行，第一行：%2。</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>录像方式：</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>连续录像</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>事件录像</translation>
    </message>
    <message>
        <source>Event share:</source>
        <translation>事件占比：</translation>
    </message>
    <message>
        <source>The share of the day an event recording actually records.</source>
        <translation>事件录像在一天中实际录像的时间比例。</translation>
    </message>
    <message>
        <source>Hours per day:</source>
        <translation>每天录像小时数：</translation>
    </message>
    <message>
        <source>Follow calculator</source>
        <translation>跟随计算器</translation>
    </message>
    <message>
        <source>Retention (days):</source>
        <translation>保存天数：</translation>
    </message>
    <message>
        <source>Sub-stream for live view:</source>
        <translation>预览子码流：</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Edit Device</source>
        <translation>编辑设备</translation>
    </message>
    <message>
        <source>✓ Update</source>
        <translation>✓ 更新</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Enter a name for the channel group.</source>
        <translation>请输入通道组名称。</translation>
    </message>
    <message>
        <source>Enter a channel count from 1 to 1024.</source>
        <translation>请输入 1 到 1024 之间的通道数。</translation>
    </message>
    <message>
        <source>Recorder:</source>
        <translation>录像机：</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Pin the group to a recorder by its number on the Storage System tab; Automatic places it.</source>
        <translation>按“存储系统”页上的编号将该分组固定到一台录像机；“自动”则由程序分配。</translation>
    </message>
    <message>
        <source>recorder %1</source>
        <translation>录像机 %1</translation>
    </message>
</context>
<context>
    <name>DeviceInfoManager</name>
    <message>
        <source>IPC</source>
        <translation>IPC</translation>
    </message>
    <message>
        <source>DVR</source>
        <translation>DVR</translation>
    </message>
</context>
<context>
    <name>DeviceItemWidget</name>
    <message>
        <source>Counts :</source>
        <translation>通道数：</translation>
    </message>
    <message>
        <source>Bit Rate :</source>
        <translation>码率：</translation>
    </message>
    <message>
        <source>Resolution :</source>
        <translation>分辨率：</translation>
    </message>
    <message>
        <source>Encode Type:</source>
        <translation>编码格式：</translation>
    </message>
    <message>
        <source>Scence Name:</source>
        <translation>场景名称：</translation>
    </message>
</context>
<context>
    <name>DeviceListView</name>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>上移</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>下移</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
</context>
<context>
    <name>FigureText</name>
    <message>
        <source>No RAID</source>
        <translation>无 RAID</translation>
    </message>
    <message>
        <source>100 Mbit/s</source>
        <translation>100 Mbit/s</translation>
    </message>
    <message>
        <source>1 Gbit/s</source>
        <translation>1 Gbit/s</translation>
    </message>
    <message>
        <source>10 Gbit/s</source>
        <translation>10 Gbit/s</translation>
    </message>
    <message>
        <source>more than 10 Gbit/s</source>
        <translation>超过 10 Gbit/s</translation>
    </message>
    <message>
        <source>%1 TB</source>
        <translation>%1 TB</translation>
    </message>
    <message>
        <source>%1 TiB</source>
        <translation>%1 TiB</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>%1 Mbps</source>
        <translation>%1 Mbps</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
</context>
<context>
    <name>NM_Velomar::DeviceItemWidget</name>
    <message>
        <source>Counts : %1</source>
        <translation>通道数：%1</translation>
    </message>
    <message>
        <source>Fixted Rate : %1 kbps</source>
        <translation>定码率：%1 kbps</translation>
    </message>
    <message>
        <source>Frame Rate : %1</source>
        <translation>帧率：%1 fps</translation>
    </message>
    <message>
        <source>Resolution : %1</source>
        <translation>分辨率：%1</translation>
    </message>
    <message>
        <source>Encode Type : %1</source>
        <translation>编码格式：%1</translation>
    </message>
    <message>
        <source>Variable Rate : %1 kbps</source>
        <translation>变码率：%1 kbps</translation>
    </message>
    <message>
        <source>Scene Type : %1</source>
        <translation>场景类型：%1</translation>
    </message>
    <message>
        <source>recorder %1</source>
        <translation>录像机 %1</translation>
    </message>
</context>
<context>
    <name>NM_Velomar::WarningDialog</name>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>PlanDocument</name>
    <message>
        <source>Add %1</source>
        <translation>添加 %1</translation>
    </message>
    <message>
        <source>Update %1</source>
        <translation>更新 %1</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation>删除 %1</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n Groups</source>
        <translation>
            <numerusform>删除 %n 个通道组</numerusform>
        </translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清空</translation>
    </message>
    <message>
        <source>Duplicate %1</source>
        <translation>复制 %1</translation>
    </message>
    <message numerus="yes">
        <source>Duplicate %n Groups</source>
        <translation>
            <numerusform>复制 %n 个通道组</numerusform>
        </translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>上移</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>下移</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>移动</translation>
    </message>
    <message>
        <source>Switch to PAL</source>
        <translation>切换到 PAL</translation>
    </message>
    <message>
        <source>Switch to NTSC</source>
        <translation>切换到 NTSC</translation>
    </message>
    <message>
        <source>Change Calculator</source>
        <translation>更改计算参数</translation>
    </message>
    <message>
        <source>Change Storage System</source>
        <translation>更改存储系统</translation>
    </message>
    <message>
        <source>Change Network</source>
        <translation>更改网络</translation>
    </message>
    <message>
        <source>Change Report Details</source>
        <translation>更改报告信息</translation>
    </message>
</context>
<context>
    <name>PlanSession</name>
    <message>
        <source>Untitled</source>
        <translation>未命名</translation>
    </message>
</context>
<context>
    <name>RecorderListModel</name>
    <message>
        <source>Recorder %1</source>
        <translation>录像机 %1</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>Incoming</source>
        <translation>接入</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>存储</translation>
    </message>
    <message>
        <source>Groups: %1</source>
        <translation>分组：%1</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>%1, no limit</source>
        <translation>%1，无上限</translation>
    </message>
    <message>
        <source>%1/%2 Mbps</source>
        <translation>%1/%2 Mbps</translation>
    </message>
    <message>
        <source>%1/%2 TB</source>
        <translation>%1/%2 TB</translation>
    </message>
    <message>
        <source>%1 %2 (%3)</source>
        <translation>%1 %2（%3）</translation>
    </message>
</context>
<context>
    <name>RecorderRowDelegate</name>
    <message>
        <source>Recorder %1</source>
        <translation>录像机 %1</translation>
    </message>
    <message>
        <source>Disks: %1</source>
        <translation>硬盘：%1</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>Incoming</source>
        <translation>接入</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>存储</translation>
    </message>
    <message>
        <source>Groups: %1</source>
        <translation>分组：%1</translation>
    </message>
</context>
<context>
    <name>RecordingText</name>
    <message>
        <source>Event %1 %</source>
        <translation>事件录像 %1 %</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>连续录像</translation>
    </message>
    <message>
        <source>%1 h/day</source>
        <translation>每天 %1 小时</translation>
    </message>
    <message>
        <source>%1 day</source>
        <translation>保存 %1 天</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>保存 %1 天</translation>
    </message>
    <message>
        <source>sub-stream %1 kbps</source>
        <translation>子码流 %1 kbps</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>第 %1 页，共 %2 页</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 以及另外 %2 个</translation>
    </message>
    <message>
        <source>Velomar report</source>
        <translation>Velomar 报告</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>现场</translation>
    </message>
    <message>
        <source>Prepared by</source>
        <translation>编制人</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Prepared with</source>
        <translation>编制工具</translation>
    </message>
    <message>
        <source>Video surveillance plan: recording time, storage and bandwidth</source>
        <translation>视频监控方案：录像时间、存储与带宽</translation>
    </message>
    <message>
        <source>Recommended from the shipped bitrate tables for low scene complexity: %1.</source>
        <translation>按低场景复杂度取自随附码率表的推荐值：%1。</translation>
    </message>
    <message>
        <source>Recommended from the shipped bitrate tables for medium scene complexity: %1.</source>
        <translation>按中等场景复杂度取自随附码率表的推荐值：%1。</translation>
    </message>
    <message>
        <source>Recommended from the shipped bitrate tables for high scene complexity: %1.</source>
        <translation>按高场景复杂度取自随附码率表的推荐值：%1。</translation>
    </message>
    <message>
        <source>Recommended from the shipped scene list for the scene chosen: %1.</source>
        <translation>按所选场景取自随附场景列表的推荐值：%1。</translation>
    </message>
    <message>
        <source>Typed in by hand: %1.</source>
        <translation>手动输入：%1。</translation>
    </message>
    <message>
        <source>Bitrates</source>
        <translation>码率</translation>
    </message>
    <message>
        <source>The bitrate per channel of each group, as the Devices table shows it.</source>
        <translation>各组每通道的码率，即“设备”表中的数值。</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>存储</translation>
    </message>
    <message>
        <source>A channel writes its bitrate for every hour it records. One kbps recorded for one hour takes 3600 / 8,000,000 GB, divided by 0.997 for the recording&apos;s container and multiplied by 1.024 for the disk&apos;s blocks: about %1 GB. A group needs channels × bitrate (kbps) × hours × %1 GB.</source>
        <translation>通道在录像的每个小时内按其码率写入数据。以 1 kbps 录像 1 小时占用 3600 / 8,000,000 GB，再除以 0.997（录像封装开销）并乘以 1.024（磁盘块）：约 %1 GB。一个组需要 通道数 × 码率 (kbps) × 小时数 × %1 GB。</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>单位</translation>
    </message>
    <message>
        <source>A TB is 1000 GB. A week is 7 days and a month 30 days. The bandwidth counts 1024 kbps to the Mbps and 1024 Mbps to the Gbps.</source>
        <translation>1 TB 按 1000 GB 计。一周按 7 天、一个月按 30 天计。带宽按 1024 kbps 为 1 Mbps、1024 Mbps 为 1 Gbps 计。</translation>
    </message>
    <message>
        <source>Hours per day</source>
        <translation>每天小时数</translation>
    </message>
    <message>
        <source>“%1” assumes %2 h of recording a day. “%3” assumes %4 h a day, for %5.</source>
        <translation>“%1”按每天录像 %2 小时计算。“%3”按每天 %4 小时、共 %5 计算。</translation>
    </message>
    <message>
        <source>Groups counted</source>
        <translation>计入的组</translation>
    </message>
    <message>
        <source>Recording time and disk space count the groups that record (recording, or recording and live view); the bandwidth counts the groups that are watched live (live view, or recording and live view).</source>
        <translation>录像时间和磁盘空间只计入录像的组（录像，或预览和录像）；带宽只计入实时预览的组（预览，或预览和录像）。</translation>
    </message>
    <message>
        <source>on events, %1 % of the time</source>
        <translation>按事件录像，占 %1 % 的时间</translation>
    </message>
    <message>
        <source>%1 h a day</source>
        <translation>每天 %1 小时</translation>
    </message>
    <message>
        <source>kept %1 days</source>
        <translation>保存 %1 天</translation>
    </message>
    <message>
        <source>live view on a %1 kbps sub-stream</source>
        <translation>预览使用 %1 kbps 子码流</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1：%2。</translation>
    </message>
    <message>
        <source>%1 more groups have settings of their own.</source>
        <translation>另有 %1 个组有自己的设置。</translation>
    </message>
    <message>
        <source>Recording per group</source>
        <translation>各组录像设置</translation>
    </message>
    <message>
        <source>Groups not listed record continuously, for the hours and the archive period above.</source>
        <translation>未列出的组按上述小时数和存档周期连续录像。</translation>
    </message>
    <message>
        <source>Assumptions</source>
        <translation>计算假设</translation>
    </message>
    <message>
        <source>Other groups (%1)</source>
        <translation>其他组 (%1)</translation>
    </message>
    <message>
        <source>Share of the recording bandwidth</source>
        <translation>各组占录像带宽的比例</translation>
    </message>
    <message>
        <source>No group records.</source>
        <translation>没有录像的组。</translation>
    </message>
    <message>
        <source>Share of the storage</source>
        <translation>各组占存储空间的比例</translation>
    </message>
    <message>
        <source>Nothing is kept with these settings.</source>
        <translation>按这些设置不保存任何录像。</translation>
    </message>
    <message>
        <source>Shares by group</source>
        <translation>各组占比</translation>
    </message>
    <message>
        <source>Custom recorders: %1 disk bays and %2 Mbps of incoming bandwidth each, as typed, and no channel limit.</source>
        <translation>自定义录像机：每台 %1 个盘位、%2 Mbps 接入带宽（按输入值），无通道数上限。</translation>
    </message>
    <message>
        <source>The recorder model %1 is not in the equipment catalogue.</source>
        <translation>设备目录中没有录像机型号 %1。</translation>
    </message>
    <message>
        <source>The recorder model %1 of the equipment catalogue: %2 channels, %3 Mbps of incoming bandwidth, %4 disk bays, disks of up to %5 TB.</source>
        <translation>设备目录中的录像机型号 %1：%2 路通道，%3 Mbps 接入带宽，%4 个盘位，单盘最大 %5 TB。</translation>
    </message>
    <message>
        <source>The recorder model is chosen automatically: of the catalogue models that offer the RAID level and take the disk, the one that needs the fewest recorders, and of those the one with the fewest channels.</source>
        <translation>录像机型号自动选择：在支持该 RAID 级别并可安装该硬盘的目录型号中，选所需录像机台数最少的一款；台数相同时选通道数最少的。</translation>
    </message>
    <message>
        <source>Chosen: %1, with %2 channels, %3 Mbps of incoming bandwidth, %4 disk bays, disks of up to %5 TB.</source>
        <translation>已选：%1，%2 路通道，%3 Mbps 接入带宽，%4 个盘位，单盘最大 %5 TB。</translation>
    </message>
    <message>
        <source>%1 % of each recorder&apos;s incoming bandwidth is kept free: %2 Mbps of %3 Mbps are used.</source>
        <translation>每台录像机预留 %1 % 的接入带宽：使用 %3 Mbps 中的 %2 Mbps。</translation>
    </message>
    <message>
        <source>No share of the incoming bandwidth is kept in reserve.</source>
        <translation>不预留接入带宽。</translation>
    </message>
    <message>
        <source>The recording groups are placed on recorders of one model (live view only is not placed): every channel on one recorder, none beyond its channels, its incoming bandwidth less the reserve or its usable storage, on as few recorders as these limits allow. A group is split, by whole channels, only where keeping it whole would need another recorder. A group pinned to a recorder stays on it, even beyond a limit; the Recorders table names the problem.</source>
        <translation>录像分组被分配到同一型号的录像机上（仅预览的分组不分配）：每个通道只在一台录像机上，任何录像机都不超过其通道数、扣除预留后的接入带宽或可用存储，并在这些限制下使用尽可能少的录像机。只有在保持分组完整会多需一台录像机时，才按整路通道拆分该分组。固定到某台录像机的分组不会被移走，即使超出限制；“录像机”表会注明问题。</translation>
    </message>
    <message>
        <source>Recorders</source>
        <translation>录像机</translation>
    </message>
</context>
<context>
    <name>ReportCommand</name>
    <message>
        <source>Usage: %1 --export-report PLAN OUT.pdf</source>
        <translation>用法：%1 --export-report 方案文件 输出文件.pdf</translation>
    </message>
    <message>
        <source>%1: the plan has no channel groups, so there is nothing to report</source>
        <translation>%1：方案中没有通道组，没有可报告的内容</translation>
    </message>
    <message>
        <source>could not write %1: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
</context>
<context>
    <name>ReportDetailsDialog</name>
    <message>
        <source>Report details</source>
        <translation>报告信息</translation>
    </message>
    <message>
        <source>Shown on the report&apos;s first page; the project&apos;s name also heads every page. Empty fields are left out.</source>
        <translation>显示在报告首页；项目名称还会出现在每页页眉。空白的项不显示。</translation>
    </message>
    <message>
        <source>Project:</source>
        <translation>项目：</translation>
    </message>
    <message>
        <source>Site:</source>
        <translation>现场：</translation>
    </message>
    <message>
        <source>Prepared by:</source>
        <translation>编制人：</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
</context>
<context>
    <name>ScenceSelector</name>
    <message>
        <source>ScenceSelector</source>
        <translation>场景选择</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-weight:600; color:#acacac;&quot;&gt;Get Picture Failure&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-weight:600; color:#acacac;&quot;&gt;获取图片失败&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Scence:</source>
        <translation>场景：</translation>
    </message>
    <message>
        <source>Get Picture Failure</source>
        <translation>获取图片失败</translation>
    </message>
</context>
<context>
    <name>SizeDisplayPage</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:48pt; color:#467dd3;&quot;&gt;%1&lt;/span&gt;&lt;span style=&quot; font-size:16pt; color:#467dd3;&quot;/&gt;&lt;span style=&quot; font-size:20pt; color:#467dd3;&quot;&gt;%2&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:48pt; color:#467dd3;&quot;&gt;%1&lt;/span&gt;&lt;span style=&quot; font-size:16pt; color:#467dd3;&quot;/&gt;&lt;span style=&quot; font-size:20pt; color:#467dd3;&quot;&gt;%2&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Calculate the required disk capacity :</source>
        <translation>所需硬盘容量：</translation>
    </message>
</context>
<context>
    <name>StorageSystemPage</name>
    <message>
        <source>Recorders and disks</source>
        <translation>录像机与硬盘</translation>
    </message>
    <message>
        <source>Disk size:</source>
        <translation>单盘容量：</translation>
    </message>
    <message>
        <source> TB</source>
        <translation> TB</translation>
    </message>
    <message>
        <source>Disk bays per recorder:</source>
        <translation>每台盘位数：</translation>
    </message>
    <message>
        <source>RAID level:</source>
        <translation>RAID 级别：</translation>
    </message>
    <message>
        <source>Hot spares per recorder:</source>
        <translation>每台热备盘：</translation>
    </message>
    <message>
        <source>Recorder&apos;s incoming bandwidth:</source>
        <translation>录像机接入带宽：</translation>
    </message>
    <message>
        <source> Mbps</source>
        <translation> Mbps</translation>
    </message>
    <message>
        <source>Storage system</source>
        <translation>存储系统</translation>
    </message>
    <message>
        <source>Required capacity</source>
        <translation>所需容量</translation>
    </message>
    <message>
        <source>Recording bandwidth</source>
        <translation>录像带宽</translation>
    </message>
    <message>
        <source>Data disks per recorder</source>
        <translation>每台数据盘</translation>
    </message>
    <message>
        <source>Usable per recorder</source>
        <translation>每台可用容量</translation>
    </message>
    <message>
        <source>Recorders</source>
        <translation>录像机</translation>
    </message>
    <message>
        <source>Disks</source>
        <translation>硬盘</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>Recorder model:</source>
        <translation>录像机型号：</translation>
    </message>
    <message>
        <source>Custom: the bays and bandwidth typed below, no channel limit. Automatic: the catalogue model that needs the fewest recorders.</source>
        <translation>自定义：使用下方输入的盘位和带宽，无通道数上限。自动：选用所需录像机最少的目录型号。</translation>
    </message>
    <message>
        <source>Bandwidth reserve:</source>
        <translation>带宽预留：</translation>
    </message>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <source>The share of each recorder&apos;s incoming bandwidth kept free.</source>
        <translation>每台录像机保持空闲的接入带宽比例。</translation>
    </message>
    <message>
        <source>Incoming per recorder</source>
        <translation>每台录像机接入带宽</translation>
    </message>
    <message>
        <source>Recorders and their groups</source>
        <translation>录像机及其分组</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>%1 channels, disks up to %2 TB</source>
        <translation>%1 路通道，单盘最大 %2 TB</translation>
    </message>
    <message>
        <source>Chosen automatically</source>
        <translation>自动选择</translation>
    </message>
    <message>
        <source>The model takes</source>
        <translation>型号规格</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>%1 (%2 % of %3 kept free)</source>
        <translation>%1（预留 %3 的 %2 %）</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>Update Data</source>
        <translation>更新数据</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>文本标签</translation>
    </message>
    <message>
        <source>tip text</source>
        <translation>提示文本</translation>
    </message>
    <message>
        <source>Export Data</source>
        <translation>导出数据</translation>
    </message>
    <message>
        <source>Import Templete</source>
        <translation>导入模板</translation>
    </message>
    <message>
        <source>Tip: Need to Restart</source>
        <translation>提示：需要重启软件</translation>
    </message>
    <message>
        <source>Scene,Encoding,Resolution,Recommended Bitrate(kbps),Picture Path
</source>
        <translation>场景,编码,分辨率,推荐码率(kbps),图片路径
</translation>
    </message>
    <message>
        <source>Hospital,H.265,720P,1204,D:\secne\hospital1.png
</source>
        <translation>医院,H.265,720P,1204,D:\secne\hospital1.png
</translation>
    </message>
    <message>
        <source>Hospital,H.264,1080P,2048,D:\secne\hospital2.png
</source>
        <translation>医院,H.264,1080P,2048,D:\secne\hospital2.png
</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>保存文件</translation>
    </message>
    <message>
        <source>Export Failure.</source>
        <translation>导出失败。</translation>
    </message>
    <message>
        <source>Export Success.</source>
        <translation>导出成功。</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>Import Failure.</source>
        <translation>导入失败。</translation>
    </message>
    <message>
        <source>Import Success, Restart Software to Work.</source>
        <translation>导入成功，重启软件后生效。</translation>
    </message>
</context>
<context>
    <name>VelomarMainPage</name>
    <message>
        <source>Velomar</source>
        <translation>Velomar</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Exit the Velomar software?</source>
        <translation>确定退出 Velomar 软件？</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>重启</translation>
    </message>
    <message>
        <source>The language could not be saved to %1.</source>
        <translation>无法将语言设置保存到 %1。</translation>
    </message>
    <message>
        <source>Velomar needs to restart to switch to %1. The devices in the list will not be kept: export them first if you need them. Restart now?</source>
        <translation>Velomar 将重启并切换为%1。列表中的设备不会保留，如有需要请先导出。现在重启吗？</translation>
    </message>
    <message>
        <source>Velomar needs to restart to switch to %1. Restart now?</source>
        <translation>Velomar 将重启并切换为%1。现在重启吗？</translation>
    </message>
    <message>
        <source>Save the changes to “%1” before closing?</source>
        <translation>关闭前保存对“%1”的更改吗？</translation>
    </message>
    <message>
        <source>New Plan</source>
        <translation>新建方案</translation>
    </message>
    <message>
        <source>Open Plan…</source>
        <translation>打开方案…</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save As…</source>
        <translation>另存为…</translation>
    </message>
    <message>
        <source>Recent Plans</source>
        <translation>最近的方案</translation>
    </message>
    <message>
        <source>Import Camera List…</source>
        <translation>导入摄像机清单…</translation>
    </message>
    <message>
        <source>Export Camera List…</source>
        <translation>导出摄像机清单…</translation>
    </message>
    <message>
        <source>%1 — Velomar</source>
        <translation>%1 — Velomar</translation>
    </message>
    <message>
        <source>No Recent Plans</source>
        <translation>没有最近的方案</translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation>未保存的更改</translation>
    </message>
    <message>
        <source>Don&apos;t Save</source>
        <translation>不保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Replace File</source>
        <translation>替换文件</translation>
    </message>
    <message>
        <source>“%1” already exists. Replace it?</source>
        <translation>“%1”已存在。要替换它吗？</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>替换</translation>
    </message>
    <message>
        <source>Save the changes to “%1” before starting a new plan?</source>
        <translation>新建方案前保存对“%1”的更改吗？</translation>
    </message>
    <message>
        <source>Open Plan</source>
        <translation>打开方案</translation>
    </message>
    <message>
        <source>Velomar plans (*.velomar);;All files (*)</source>
        <translation>Velomar 方案 (*.velomar);;所有文件 (*)</translation>
    </message>
    <message>
        <source>The plan could not be opened.</source>
        <translation>无法打开该方案。</translation>
    </message>
    <message>
        <source>Save the changes to “%1” before opening another plan?</source>
        <translation>打开其他方案前保存对“%1”的更改吗？</translation>
    </message>
    <message>
        <source>Save Plan As</source>
        <translation>方案另存为</translation>
    </message>
    <message>
        <source>Velomar plans (*.velomar)</source>
        <translation>Velomar 方案 (*.velomar)</translation>
    </message>
    <message>
        <source>Save Plan</source>
        <translation>保存方案</translation>
    </message>
    <message>
        <source>The plan was not saved.</source>
        <translation>方案未保存。</translation>
    </message>
    <message>
        <source>Import Camera List</source>
        <translation>导入摄像机清单</translation>
    </message>
    <message>
        <source>Camera lists (*.csv);;All files (*)</source>
        <translation>摄像机清单 (*.csv);;所有文件 (*)</translation>
    </message>
    <message>
        <source>The camera list could not be imported.</source>
        <translation>无法导入该摄像机清单。</translation>
    </message>
    <message>
        <source>The camera list holds no channel groups.</source>
        <translation>该摄像机清单中没有通道组。</translation>
    </message>
    <message>
        <source>The camera list was imported with these remarks:</source>
        <translation>摄像机清单已导入，附注如下：</translation>
    </message>
    <message>
        <source>Export Camera List</source>
        <translation>导出摄像机清单</translation>
    </message>
    <message>
        <source>Camera lists (*.csv)</source>
        <translation>摄像机清单 (*.csv)</translation>
    </message>
    <message>
        <source>The camera list was not exported.</source>
        <translation>摄像机清单未导出。</translation>
    </message>
    <message>
        <source>Restore Plan</source>
        <translation>恢复方案</translation>
    </message>
    <message>
        <source>The plan from the last session could not be restored.</source>
        <translation>无法恢复上次会话中的方案。</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>未命名</translation>
    </message>
    <message>
        <source>Velomar was not closed properly last time. Restore the unsaved changes to “%1”?
Channel groups: %2</source>
        <translation>Velomar 上次未正常关闭。要恢复对“%1”未保存的更改吗？
通道组：%2</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>恢复</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>丢弃</translation>
    </message>
    <message>
        <source>The language could not be saved to %1: %2.</source>
        <translation>无法将语言保存到 %1：%2。</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>撤销%1</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>重做%1</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Import Equipment…</source>
        <translation>导入设备…</translation>
    </message>
    <message>
        <source>Export Equipment…</source>
        <translation>导出设备…</translation>
    </message>
    <message>
        <source>Import Equipment</source>
        <translation>导入设备</translation>
    </message>
    <message>
        <source>Equipment lists (*.csv);;All files (*)</source>
        <translation>设备列表 (*.csv);;所有文件 (*)</translation>
    </message>
    <message>
        <source>The equipment list could not be imported.</source>
        <translation>无法导入该设备列表。</translation>
    </message>
    <message numerus="yes">
        <source>%n model(s) added to your equipment catalogue.</source>
        <translation>
            <numerusform>已向您的设备目录添加 %n 个型号。</numerusform>
        </translation>
    </message>
    <message>
        <source>Export Equipment</source>
        <translation>导出设备</translation>
    </message>
    <message>
        <source>Equipment lists (*.csv)</source>
        <translation>设备列表 (*.csv)</translation>
    </message>
    <message>
        <source>Equipment</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>The equipment list was not exported.</source>
        <translation>设备列表未导出。</translation>
    </message>
</context>
<context>
    <name>WidgetDeviceListBorder</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:18pt; color:#D9DaDb;&quot;&gt;NO DEVICE, &lt;/span&gt;&lt;span style=&quot; font-size:18pt; font-weight:600; color:#D9dadb;&quot;&gt;Please Add Device!&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:18pt; color:#D9DaDb;&quot;&gt;暂无设备，&lt;/span&gt;&lt;span style=&quot; font-size:18pt; font-weight:600; color:#D9dadb;&quot;&gt;请添加设备！&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>apt::ToolsApplication</name>
    <message>
        <source>Hint</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Display resolution less than 1024*768,are you sure to start the program?</source>
        <translation>显示器分辨率低于 1024*768，确定要启动程序吗？</translation>
    </message>
    <message>
        <source>Velomar is already running.</source>
        <translation>Velomar 已在运行。</translation>
    </message>
    <message>
        <source>Velomar</source>
        <translation>Velomar</translation>
    </message>
    <message>
        <source>Velomar could not be restarted. Start it again to use the new language.</source>
        <translation>Velomar 无法重启。请重新启动程序以使用新语言。</translation>
    </message>
</context>
<context>
    <name>cli::Arguments</name>
    <message>
        <source>Frame standard of the frame rates: pal (default) or ntsc.</source>
        <translation>帧率所依据的制式：pal（默认）或 ntsc。</translation>
    </message>
    <message>
        <source>Disk size for the recording time: 4TB (default), 500GB or a number of TB.</source>
        <translation>计算录像时长所用的磁盘容量：4TB（默认）、500GB 或 TB 数。</translation>
    </message>
    <message>
        <source>Archive period in days (0-365).</source>
        <translation>存档周期，以天计（0-365）。</translation>
    </message>
    <message>
        <source>Archive period in weeks (0-365; default 1 week).</source>
        <translation>存档周期，以周计（0-365；默认 1 周）。</translation>
    </message>
    <message>
        <source>Archive period in months of 30 days (0-365).</source>
        <translation>存档周期，以 30 天为一月计（0-365）。</translation>
    </message>
    <message>
        <source>Recording hours a day (0-24, default 24), for both figures.</source>
        <translation>每天录像小时数（0-24，默认 24），两项计算均适用。</translation>
    </message>
    <message>
        <source>Output: table (default), json or csv.</source>
        <translation>输出格式：table（默认）、json 或 csv。</translation>
    </message>
    <message>
        <source>Also save the plan to this file once everything succeeded.</source>
        <translation>全部成功后，同时将方案保存到此文件。</translation>
    </message>
    <message>
        <source>Language of the messages and of the encodings offered: en, zh or ru.</source>
        <translation>消息及可选编码所用的语言：en、zh 或 ru。</translation>
    </message>
    <message>
        <source>A plan file (.velomar), a camera list (.csv), or - for a camera list on standard input.</source>
        <translation>方案文件（.velomar）、摄像机清单（.csv），或用 - 表示从标准输入读取摄像机清单。</translation>
    </message>
    <message>
        <source>No input file given.</source>
        <translation>未指定输入文件。</translation>
    </message>
    <message>
        <source>Only one input file, not %1: %2</source>
        <translation>只能有一个输入文件，而不是 %1 个：%2</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not %3</source>
        <translation>%1：“%2”不是%3</translation>
    </message>
    <message>
        <source>pal or ntsc</source>
        <translation>pal 或 ntsc</translation>
    </message>
    <message>
        <source>a whole number of TB or GB from 0 to 50000, such as 4TB or 500GB</source>
        <translation>0 到 50000 之间的整数 TB 或 GB，例如 4TB 或 500GB</translation>
    </message>
    <message>
        <source>a whole number from 0 to 365</source>
        <translation>0 到 365 之间的整数</translation>
    </message>
    <message>
        <source>Only one of --days, --weeks and --months, not %1</source>
        <translation>--days、--weeks 和 --months 只能使用其一，而不是 %1</translation>
    </message>
    <message>
        <source> and </source>
        <translation> 和 </translation>
    </message>
    <message>
        <source>a whole number of hours from 0 to 24</source>
        <translation>0 到 24 之间的整数小时</translation>
    </message>
    <message>
        <source>table, json or csv</source>
        <translation>table、json 或 csv</translation>
    </message>
    <message>
        <source>%1 needs a file name</source>
        <translation>%1 需要一个文件名</translation>
    </message>
    <message>
        <source>%1 writes a file, not standard output</source>
        <translation>%1 写入文件，而不是标准输出</translation>
    </message>
    <message>
        <source>en, zh or ru</source>
        <translation>en、zh 或 ru</translation>
    </message>
    <message>
        <source>Storage system: the size of one disk in TB as sold (1-100, default 8).</source>
        <translation>存储系统：单块磁盘的标称容量，以 TB 计（1-100，默认 8）。</translation>
    </message>
    <message>
        <source>Storage system: disk bays per recorder (1-128, default 8).</source>
        <translation>存储系统：每台录像机的硬盘位数（1-128，默认 8）。</translation>
    </message>
    <message>
        <source>Storage system: RAID level none, 1, 5 (default), 6 or 10.</source>
        <translation>存储系统：RAID 级别 none、1、5（默认）、6 或 10。</translation>
    </message>
    <message>
        <source>Storage system: hot spares per recorder (0-128, default 0).</source>
        <translation>存储系统：每台录像机的热备盘数（0-128，默认 0）。</translation>
    </message>
    <message>
        <source>Storage system: a recorder&apos;s maximum incoming bandwidth in Mbps (1-100000, default 320).</source>
        <translation>存储系统：单台录像机的最大接入带宽，以 Mbps 计（1-100000，默认 320）。</translation>
    </message>
    <message>
        <source>Network: clients watching live view at once (1-1000, default 1).</source>
        <translation>网络：同时观看预览的客户端数（1-1000，默认 1）。</translation>
    </message>
    <message>
        <source>Network: headroom kept on the uplink in percent (0-400, default 30).</source>
        <translation>网络：上行链路预留的余量，以百分比计（0-400，默认 30）。</translation>
    </message>
    <message>
        <source>Recommends the bitrates of a camera list or plan and computes its bandwidth, how long a disk holds the recordings, the disk an archive period needs, the recorders and disks of a storage system and the network link.</source>
        <translation>为摄像机清单或方案推荐码率，并计算其带宽、磁盘可保存录像的时长、存档周期所需的磁盘容量、存储系统所需的录像机和磁盘数量以及网络链路。</translation>
    </message>
    <message>
        <source>a whole number from %1 to %2</source>
        <translation>%1 到 %2 之间的整数</translation>
    </message>
    <message>
        <source>none, 1, 5, 6 or 10</source>
        <translation>none、1、5、6 或 10</translation>
    </message>
    <message>
        <source>Storage system: the recorder, a model of the equipment catalogue, auto (the model that needs the fewest recorders) or custom (default: the bays and bandwidth above, no channel limit).</source>
        <translation>存储系统：录像机，可为设备目录中的型号、auto（所需录像机最少的型号）或 custom（默认：使用上面的硬盘位和带宽，不限通道数）。</translation>
    </message>
    <message>
        <source>Storage system: percent of a recorder&apos;s incoming bandwidth kept free (0-90, default 0).</source>
        <translation>存储系统：录像机接入带宽中保留不用的百分比（0-90，默认 0）。</translation>
    </message>
    <message>
        <source>An equipment list (CSV) whose models are added to the catalogue for this run.</source>
        <translation>设备清单（CSV），其中的型号仅在本次运行中加入设备目录。</translation>
    </message>
    <message>
        <source>a recorder model, auto or custom</source>
        <translation>录像机型号、auto 或 custom</translation>
    </message>
</context>
<context>
    <name>cli::Calc</name>
    <message>
        <source>no bitrate tables in %1: the data files belong beside the program</source>
        <translation>%1 中没有码率表：数据文件应与程序放在一起</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>无法读取</translation>
    </message>
    <message>
        <source>is a folder, not a plan or a camera list</source>
        <translation>是文件夹，而不是方案或摄像机清单</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>警告：%1</translation>
    </message>
    <message>
        <source>the output could not be written</source>
        <translation>无法写入输出</translation>
    </message>
    <message>
        <source>Try &apos;velomar-calc --help&apos; for more information.</source>
        <translation>请运行“velomar-calc --help”了解更多信息。</translation>
    </message>
    <message>
        <source>--recorder %1: no such recorder model in %2</source>
        <translation>--recorder %1：%2 中没有此录像机型号</translation>
    </message>
    <message>
        <source> or </source>
        <translation> 或 </translation>
    </message>
</context>
<context>
    <name>cli::Output</name>
    <message>
        <source>low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>high</source>
        <translation>高</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>中</translation>
    </message>
    <message>
        <source>live view</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>recording</source>
        <translation>录像</translation>
    </message>
    <message>
        <source>both</source>
        <translation>两者</translation>
    </message>
    <message>
        <source>#</source>
        <translation>#</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>数量</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>编码</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>分辨率</translation>
    </message>
    <message>
        <source>FPS / scene</source>
        <translation>帧率 / 场景</translation>
    </message>
    <message>
        <source>Complexity</source>
        <translation>复杂度</translation>
    </message>
    <message>
        <source>kbps each</source>
        <translation>每路 kbps</translation>
    </message>
    <message>
        <source>Usage</source>
        <translation>用途</translation>
    </message>
    <message>
        <source>Total kbps</source>
        <translation>总计 kbps</translation>
    </message>
    <message>
        <source>Channel groups (NTSC)</source>
        <translation>通道组（NTSC）</translation>
    </message>
    <message>
        <source>Channel groups (PAL)</source>
        <translation>通道组（PAL）</translation>
    </message>
    <message>
        <source>* typed rather than recommended</source>
        <translation>* 为手动输入而非推荐值</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n 天</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n week(s)</source>
        <translation>
            <numerusform>%n 周</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n month(s)</source>
        <translation>
            <numerusform>%n 个月</numerusform>
        </translation>
    </message>
    <message>
        <source>Channels (live view)</source>
        <translation>通道数（预览）</translation>
    </message>
    <message>
        <source>%1 (IPC %2, DVR %3)</source>
        <translation>%1（IPC %2，DVR %3）</translation>
    </message>
    <message>
        <source>Recording bandwidth</source>
        <translation>录像带宽</translation>
    </message>
    <message>
        <source>Live-view bandwidth</source>
        <translation>预览带宽</translation>
    </message>
    <message>
        <source>Recording time on %1 at %2 h a day</source>
        <translation>%1 每天录像 %2 小时可保存</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <translation>%1，%2，%3</translation>
    </message>
    <message>
        <source>Disk for %1 at %2 h a day</source>
        <translation>保存 %1、每天 %2 小时所需磁盘</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>录像方式</translation>
    </message>
    <message>
        <source>Hours a day</source>
        <translation>每天小时数</translation>
    </message>
    <message>
        <source>Days kept</source>
        <translation>保存天数</translation>
    </message>
    <message>
        <source>Sub-stream kbps</source>
        <translation>子码流 kbps</translation>
    </message>
    <message>
        <source>GB a day</source>
        <translation>每天 GB</translation>
    </message>
    <message>
        <source>Required GB</source>
        <translation>所需 GB</translation>
    </message>
    <message>
        <source>live view only</source>
        <translation>仅预览</translation>
    </message>
    <message>
        <source>event, %1 %</source>
        <translation>事件，%1 %</translation>
    </message>
    <message>
        <source>continuous</source>
        <translation>连续</translation>
    </message>
    <message>
        <source>Storage per group for %1 at %2 h a day</source>
        <translation>各组存储（保存 %1，每天 %2 小时）</translation>
    </message>
    <message>
        <source>* the group&apos;s own setting; the others follow the calculator</source>
        <translation>* 为该组自己的设置；其余沿用计算器的设置</translation>
    </message>
    <message>
        <source>no RAID</source>
        <translation>无 RAID</translation>
    </message>
    <message>
        <source>RAID %1</source>
        <translation>RAID %1</translation>
    </message>
    <message>
        <source>Storage system</source>
        <translation>存储系统</translation>
    </message>
    <message>
        <source>Each recorder</source>
        <translation>每台录像机</translation>
    </message>
    <message>
        <source>Recorders</source>
        <translation>录像机</translation>
    </message>
    <message>
        <source>Network uplink</source>
        <translation>网络上行</translation>
    </message>
    <message numerus="yes">
        <source>%1 Mbps for %n live-view client(s) with %2 % headroom</source>
        <translation>
            <numerusform>%1 Mbps，%n 个预览客户端，余量 %2 %</numerusform>
        </translation>
    </message>
    <message>
        <source>100 Mbit/s</source>
        <translation>100 Mbit/s</translation>
    </message>
    <message>
        <source>1 Gbit/s</source>
        <translation>1 Gbit/s</translation>
    </message>
    <message>
        <source>10 Gbit/s</source>
        <translation>10 Gbit/s</translation>
    </message>
    <message>
        <source>more than 10 Gbit/s</source>
        <translation>超过 10 Gbit/s</translation>
    </message>
    <message>
        <source>%1, %2 % used</source>
        <translation>%1，已用 %2 %</translation>
    </message>
    <message>
        <source>Network link</source>
        <translation>网络链路</translation>
    </message>
    <message numerus="yes">
        <source>%1 TB disks, %2 bays, %3, %n hot spare(s), %4 Mbps a recorder</source>
        <translation>
            <numerusform>%1 TB 磁盘，%2 个硬盘位，%3，%n 块热备盘，每台录像机 %4 Mbps</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n data disk(s), %1 TB (%2 TiB) usable</source>
        <translation>
            <numerusform>%n 块数据盘，可用 %1 TB（%2 TiB）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, with %n disk(s) in all</source>
        <translation>
            <numerusform>%1 台，共 %n 块磁盘</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n channel(s), %2 Mbps, %3 bays, disks up to %4 TB</source>
        <translation>
            <numerusform>%1：%n 个通道，%2 Mbps，%3 个硬盘位，磁盘最大 %4 TB</numerusform>
        </translation>
    </message>
    <message>
        <source>Recorder model</source>
        <translation>录像机型号</translation>
    </message>
    <message>
        <source>%1 (chosen automatically)</source>
        <translation>%1（自动选择）</translation>
    </message>
    <message>
        <source>Bandwidth reserve</source>
        <translation>带宽预留</translation>
    </message>
    <message>
        <source>%1 % of a recorder&apos;s incoming bandwidth kept free, %2 Mbps usable</source>
        <translation>保留录像机接入带宽的 %1 %，可用 %2 Mbps</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>Incoming Mbps</source>
        <translation>接入 Mbps</translation>
    </message>
    <message>
        <source>Storage TB</source>
        <translation>存储 TB</translation>
    </message>
    <message>
        <source>Disks</source>
        <translation>磁盘</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>分组</translation>
    </message>
    <message>
        <source>%1 %2 (%3)</source>
        <translation>%1 %2（%3）</translation>
    </message>
    <message>
        <source>! recorder %1: %2</source>
        <translation>! 录像机 %1：%2</translation>
    </message>
    <message>
        <source>Recorders (%1)</source>
        <translation>录像机（%1）</translation>
    </message>
</context>
<context>
    <name>engine::CameraList</name>
    <message>
        <source>%1: further warnings left out</source>
        <translation>%1：其余警告已省略</translation>
    </message>
    <message>
        <source>the text is not valid UTF-8; save the list as &quot;CSV UTF-8&quot;</source>
        <translation>文本不是有效的 UTF-8；请将清单另存为“CSV UTF-8”</translation>
    </message>
    <message>
        <source>unknown column, ignored</source>
        <translation>未知列，已忽略</translation>
    </message>
    <message>
        <source>the column appears twice in the header (columns %1 and %2)</source>
        <translation>该列在表头中出现了两次（第 %1 列和第 %2 列）</translation>
    </message>
    <message>
        <source>the header has no such column, and every list needs it; the first row must name the columns</source>
        <translation>表头中没有此列，而每个清单都需要它；第一行必须是各列的名称</translation>
    </message>
    <message>
        <source>the row has more fields than the header has columns (%1); a separator inside a value needs quotes</source>
        <translation>该行的字段数多于表头的列数（%1）；值中含有分隔符时需加引号</translation>
    </message>
    <message>
        <source>the column has no name; its values are ignored</source>
        <translation>该列没有名称；其值已忽略</translation>
    </message>
    <message>
        <source>every group needs a channel count</source>
        <translation>每个组都需要通道数</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a whole number</source>
        <translation>“%1”不是整数</translation>
    </message>
    <message>
        <source>%1 channels is out of range; use %2 to %3</source>
        <translation>%1 个通道超出范围；请使用 %2 到 %3</translation>
    </message>
    <message>
        <source>unknown type &apos;%1&apos;; use IPC or DVR</source>
        <translation>未知类型“%1”；请使用 IPC 或 DVR</translation>
    </message>
    <message>
        <source>the program&apos;s data offers no encoding to default to</source>
        <translation>程序数据中没有可作为默认值的编码</translation>
    </message>
    <message>
        <source>unknown encoding &apos;%1&apos;; use one of: %2</source>
        <translation>未知编码“%1”；请使用以下之一：%2</translation>
    </message>
    <message>
        <source>the encoding %1 offers no resolution for %2</source>
        <translation>编码 %1 没有适用于 %2 的分辨率</translation>
    </message>
    <message>
        <source>unknown resolution &apos;%1&apos; for %2 %3; use one of: %4</source>
        <translation>未知分辨率“%1”（%2 %3）；请使用以下之一：%4</translation>
    </message>
    <message>
        <source>the program&apos;s data offers no frame rate to default to</source>
        <translation>程序数据中没有可作为默认值的帧率</translation>
    </message>
    <message>
        <source>frame rate &apos;%1&apos; is not offered under %2; use one of: %3</source>
        <translation>%2 制式下不提供帧率“%1”；请使用以下之一：%3</translation>
    </message>
    <message>
        <source>unknown complexity &apos;%1&apos;; use low, medium or high</source>
        <translation>未知复杂度“%1”；请使用 low、medium 或 high</translation>
    </message>
    <message>
        <source>unknown usage &apos;%1&apos;; use live, record or both</source>
        <translation>未知用途“%1”；请使用 live、record 或 both</translation>
    </message>
    <message>
        <source>no bitrate is recommended for %1 %2 at %3 fps; give one in bitrate_kbps</source>
        <translation>没有适用于 %1 %2、%3 fps 的推荐码率；请在 bitrate_kbps 中填写</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a whole number of kbps</source>
        <translation>“%1”不是整数 kbps</translation>
    </message>
    <message>
        <source>%1 kbps is out of range; use %2 to %3</source>
        <translation>%1 kbps 超出范围；请使用 %2 到 %3</translation>
    </message>
    <message>
        <source>the file is larger than %1 MiB and is not read; a camera list is far smaller</source>
        <translation>文件大于 %1 MiB，未读取；摄像机清单远小于此</translation>
    </message>
    <message>
        <source>a quote opened here is never closed</source>
        <translation>此处开始的引号没有闭合</translation>
    </message>
    <message>
        <source>text follows a closing quote; a quote inside a quoted value is written twice (&quot;&quot;)</source>
        <translation>闭合引号后还有文本；带引号的值中的引号需写两次（&quot;&quot;）</translation>
    </message>
    <message>
        <source>the list has more than %1 groups</source>
        <translation>清单中的组超过 %1 个</translation>
    </message>
    <message>
        <source>the file is empty; a camera list starts with a header row naming its columns, such as name,count</source>
        <translation>文件为空；摄像机清单以列名表头行开始，例如 name,count</translation>
    </message>
    <message>
        <source>the list has no groups</source>
        <translation>清单中没有组</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>文件不存在</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>无法读取：%1</translation>
    </message>
    <message>
        <source>%1: cannot be written: %2</source>
        <translation>%1：无法写入：%2</translation>
    </message>
    <message>
        <source>unknown recording &apos;%1&apos;; use continuous or event</source>
        <translation>未知录像方式“%1”；请使用 continuous 或 event</translation>
    </message>
    <message>
        <source>a share of the time is only for event recording; set recording to event or leave event_share empty</source>
        <translation>时间占比只适用于事件录像；请将 recording 设为 event，或将 event_share 留空</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a whole number of percent</source>
        <translation>“%1”不是整数百分比</translation>
    </message>
    <message>
        <source>%1 % is out of range; use %2 to %3</source>
        <translation>%1 % 超出范围；请使用 %2 到 %3</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a whole number of hours</source>
        <translation>“%1”不是整数小时</translation>
    </message>
    <message>
        <source>%1 hours a day is out of range; use %2 to %3</source>
        <translation>每天 %1 小时超出范围；请使用 %2 到 %3</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a whole number of days</source>
        <translation>“%1”不是整数天数</translation>
    </message>
    <message>
        <source>%1 days is out of range; use %2 to %3</source>
        <translation>%1 天超出范围；请使用 %2 到 %3</translation>
    </message>
    <message>
        <source>the name is %1 characters long; a name has at most %2</source>
        <translation>名称长 %1 个字符；名称最多 %2 个字符</translation>
    </message>
    <message>
        <source>unknown bitrate source &apos;%1&apos;; use typed or recommended</source>
        <translation>未知的码率来源“%1”；请使用 typed 或 recommended</translation>
    </message>
    <message>
        <source>a typed bitrate needs its value; give it, or leave bitrate_source empty for the recommendation</source>
        <translation>手动输入的码率需要填写数值；请填写，或将 bitrate_source 留空以使用推荐值</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a recorder&apos;s number</source>
        <translation>“%1”不是录像机编号</translation>
    </message>
    <message>
        <source>recorder %1 is out of range; use %2 to %3</source>
        <translation>录像机 %1 超出范围；请使用 %2 到 %3</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a number of kbps</source>
        <translation>“%1”不是 kbps 数值</translation>
    </message>
</context>
<context>
    <name>engine::Equipment</name>
    <message>
        <source>the column appears twice in the header (columns %1 and %2)</source>
        <translation>表头中该列出现了两次（第 %1 列和第 %2 列）</translation>
    </message>
    <message>
        <source>the header has no such column; the first row names the columns: %1</source>
        <translation>表头中没有此列；第一行应列出各列：%1</translation>
    </message>
    <message>
        <source>a value is needed here, a whole number from %1 to %2</source>
        <translation>此处需要一个值，%1 到 %2 之间的整数</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a whole number from %2 to %3</source>
        <translation>“%1”不是 %2 到 %3 之间的整数</translation>
    </message>
    <message>
        <source>a number from 0 to %1, at most three decimals</source>
        <translation>0 到 %1 之间的数，最多三位小数</translation>
    </message>
    <message>
        <source>a number above 0, up to %1, at most three decimals</source>
        <translation>大于 0 且不超过 %1 的数，最多三位小数</translation>
    </message>
    <message>
        <source>a value is needed here, %1</source>
        <translation>此处需要一个值：%1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not %2</source>
        <translation>“%1”不是%2</translation>
    </message>
    <message>
        <source>list the levels offered separated by &apos;;&apos;, from none, 1, 5, 6, 10</source>
        <translation>请列出支持的级别，用“;”分隔，可选 none、1、5、6、10</translation>
    </message>
    <message>
        <source>a value is needed here: %1</source>
        <translation>此处需要一个值：%1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a RAID level: %2</source>
        <translation>“%1”不是 RAID 级别：%2</translation>
    </message>
    <message>
        <source>RAID %1 is listed twice</source>
        <translation>RAID %1 列出了两次</translation>
    </message>
    <message>
        <source>the row has more fields than the header has columns (%1); a comma inside a value needs quotes</source>
        <translation>该行的字段多于表头的列数（%1）；值中含逗号时需要加引号</translation>
    </message>
    <message>
        <source>unknown kind &apos;%1&apos;; use recorder, switch or disk</source>
        <translation>未知类型“%1”；请使用 recorder、switch 或 disk</translation>
    </message>
    <message>
        <source>a %1 has no such value; leave the cell empty</source>
        <translation>%1 类设备没有此值；请将单元格留空</translation>
    </message>
    <message>
        <source>every %1 needs a model name</source>
        <translation>每个 %1 都需要型号名称</translation>
    </message>
    <message>
        <source>the name is %1 characters long; use at most %2</source>
        <translation>名称长 %1 个字符；最多 %2 个</translation>
    </message>
    <message>
        <source>the name holds a control character</source>
        <translation>名称中含有控制字符</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a word of its own for the recorder choice; name the model otherwise</source>
        <translation>“%1”是录像机选择的保留字；请给型号换个名称</translation>
    </message>
    <message>
        <source>the recorder &apos;%1&apos; is listed twice</source>
        <translation>录像机“%1”列出了两次</translation>
    </message>
    <message>
        <source>PoE ports need a PoE budget above 0 W</source>
        <translation>PoE 端口需要大于 0 W 的 PoE 功率预算</translation>
    </message>
    <message>
        <source>the switch &apos;%1&apos; is listed twice</source>
        <translation>交换机“%1”列出了两次</translation>
    </message>
    <message>
        <source>a %1 TB disk is listed twice</source>
        <translation>%1 TB 磁盘列出了两次</translation>
    </message>
    <message>
        <source>the file is larger than %1 MiB and is not read; an equipment list is far smaller</source>
        <translation>文件大于 %1 MiB，未读取；设备清单远小于此</translation>
    </message>
    <message>
        <source>the text is not valid UTF-8; save the list as &quot;CSV UTF-8&quot;</source>
        <translation>文本不是有效的 UTF-8；请将清单另存为“CSV UTF-8”</translation>
    </message>
    <message>
        <source>a quote is never closed, or text follows a closing quote; a quote inside a quoted value is written twice (&quot;&quot;)</source>
        <translation>引号未闭合，或闭合引号后还有文字；带引号的值中的引号要写两次（&quot;&quot;）</translation>
    </message>
    <message>
        <source>the list has more than %1 models</source>
        <translation>清单中的型号超过 %1 个</translation>
    </message>
    <message>
        <source>the file is empty; an equipment list starts with a header row naming its columns</source>
        <translation>文件为空；设备清单以列出各列名称的表头行开始</translation>
    </message>
    <message>
        <source>is not a regular file</source>
        <translation>不是普通文件</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>文件不存在</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>无法读取：%1</translation>
    </message>
    <message>
        <source>%1: cannot be written: %2</source>
        <translation>%1：无法写入：%2</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>这是一个文件夹</translation>
    </message>
</context>
<context>
    <name>engine::Placement</name>
    <message>
        <source>The recorder %1 offers RAID %2, not %3.</source>
        <translation>录像机 %1 支持 RAID %2，不支持 %3。</translation>
    </message>
    <message>
        <source>The recorder %1 takes disks of up to %2 TB, not %3 TB.</source>
        <translation>录像机 %1 支持最大 %2 TB 的磁盘，不支持 %3 TB。</translation>
    </message>
    <message>
        <source>Group %1 (%2): one channel keeps %3 TB, more than a recorder holds (%4 TB).</source>
        <translation>分组 %1（%2）：一个通道需保存 %3 TB，超过一台录像机的容量（%4 TB）。</translation>
    </message>
    <message>
        <source>Group %1 (%2): one channel sends %3 Mbps, more than a recorder takes in (%4 Mbps).</source>
        <translation>分组 %1（%2）：一个通道发送 %3 Mbps，超过一台录像机的接入能力（%4 Mbps）。</translation>
    </message>
    <message>
        <source>pinned groups put %1 channels on it; it takes %2</source>
        <translation>固定的分组在其上放了 %1 个通道；它只能接 %2 个</translation>
    </message>
    <message>
        <source>pinned groups send it %1 Mbps; it takes in %2 Mbps</source>
        <translation>固定的分组向其发送 %1 Mbps；它只能接入 %2 Mbps</translation>
    </message>
    <message>
        <source>pinned groups keep %1 TB on it; it holds %2 TB</source>
        <translation>固定的分组在其上保存 %1 TB；它只能容纳 %2 TB</translation>
    </message>
    <message>
        <source>The recorder model &quot;%1&quot; is not in the equipment catalogue.</source>
        <translation>设备目录中没有录像机型号“%1”。</translation>
    </message>
</context>
<context>
    <name>engine::PlanFile</name>
    <message>
        <source>a list</source>
        <translation>列表</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>对象</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>缺少 %1</translation>
    </message>
    <message>
        <source>%1 must be an object ({ ... }), not %2</source>
        <translation>%1 必须是对象（{ ... }），而不是%2</translation>
    </message>
    <message>
        <source>%1 must be text, not %2</source>
        <translation>%1 必须是文本，而不是 %2</translation>
    </message>
    <message>
        <source>%1 must be a whole number from %2 to %3, not %4</source>
        <translation>%1 必须是 %2 到 %3 之间的整数，而不是 %4</translation>
    </message>
    <message>
        <source>%1 must be a number from %2 to %3, not %4</source>
        <translation>%1 必须是 %2 到 %3 之间的数，而不是 %4</translation>
    </message>
    <message>
        <source>%1 must be one of %2, not %3</source>
        <translation>%1 必须是 %2 之一，而不是 %3</translation>
    </message>
    <message>
        <source>%1 must be a whole number, 1 or more, not %2</source>
        <translation>%1 必须是不小于 1 的整数，而不是 %2</translation>
    </message>
    <message>
        <source>the file was written by a newer Velomar: it has plan format version %1, and this Velomar reads format versions up to %2</source>
        <translation>该文件由更新版本的 Velomar 写入：其方案格式版本为 %1，而此 Velomar 最高只能读取版本 %2</translation>
    </message>
    <message>
        <source>%1 must be %2, not %3: this is not a Velomar plan</source>
        <translation>%1 必须是 %2，而不是 %3：这不是 Velomar 方案</translation>
    </message>
    <message>
        <source>%1 must be a list ([ ... ]), not %2</source>
        <translation>%1 必须是列表（[ ... ]），而不是%2</translation>
    </message>
    <message>
        <source>%1 holds %2 groups; a plan has at most %3</source>
        <translation>%1 含有 %2 个组；一个方案最多 %3 个</translation>
    </message>
    <message>
        <source>column %1: %2</source>
        <translation>第 %1 列：%2</translation>
    </message>
    <message>
        <source>the file is larger than %1 MiB, the limit for plan files</source>
        <translation>文件大于 %1 MiB，超出方案文件的上限</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>文件为空</translation>
    </message>
    <message>
        <source>the file is UTF-16 text; plan files are UTF-8</source>
        <translation>文件是 UTF-16 文本；方案文件应为 UTF-8</translation>
    </message>
    <message>
        <source>the file is not UTF-8 text (byte 0x%1); plan files are UTF-8</source>
        <translation>文件不是 UTF-8 文本（字节 0x%1）；方案文件应为 UTF-8</translation>
    </message>
    <message>
        <source>not valid JSON: %1</source>
        <translation>不是有效的 JSON：%1</translation>
    </message>
    <message>
        <source>the file holds a list, not a plan: a plan file is one JSON object ({ ... })</source>
        <translation>文件中是列表而不是方案：方案文件是一个 JSON 对象（{ ... }）</translation>
    </message>
    <message>
        <source>is a folder, not a plan file</source>
        <translation>是文件夹，而不是方案文件</translation>
    </message>
    <message>
        <source>is not a regular file</source>
        <translation>不是普通文件</translation>
    </message>
    <message>
        <source>could not be opened: %1</source>
        <translation>无法打开：%1</translation>
    </message>
    <message>
        <source>could not be read: %1</source>
        <translation>无法读取：%1</translation>
    </message>
    <message>
        <source>%1 could not be saved: %2</source>
        <translation>%1 无法保存：%2</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>它是文件夹</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>文件夹 %1 不存在</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 不是文件夹</translation>
    </message>
    <message>
        <source>the folder %1 is not writable</source>
        <translation>文件夹 %1 不可写</translation>
    </message>
    <message>
        <source>%1 must be a whole number from %2 to %3, or null to follow the calculator, not %4</source>
        <translation>%1 必须是 %2 到 %3 之间的整数，或为 null 表示沿用计算器的设置，而不是 %4</translation>
    </message>
    <message>
        <source>%1 must be true or false, not %2</source>
        <translation>%1 必须是 true 或 false，而不是 %2</translation>
    </message>
    <message>
        <source>%1 must be &quot;custom&quot;, &quot;auto&quot; or a recorder model of at most 100 characters, not %2</source>
        <translation>%1 必须是 &quot;custom&quot;、&quot;auto&quot; 或不超过 100 个字符的录像机型号，而不是 %2</translation>
    </message>
    <message>
        <source>%1 must be a recorder&apos;s number from %2 to %3, or null for none, not %4</source>
        <translation>%1 必须是 %2 到 %3 之间的录像机编号，或 null 表示不固定，而不是 %4</translation>
    </message>
    <message>
        <source>%1 is %2 characters long; it may have at most %3</source>
        <translation>%1 长 %2 个字符；最多允许 %3 个</translation>
    </message>
</context>
<context>
    <name>engine::ReadError</name>
    <message>
        <source>column &apos;%1&apos;: </source>
        <translation>列“%1”： </translation>
    </message>
</context>
<context>
    <name>engine::Recording</name>
    <message>
        <source>A recorder has %1 to %2 disk bays.</source>
        <translation>录像机的硬盘位数为 %1 到 %2 个。</translation>
    </message>
    <message>
        <source>A disk holds %1 to %2 TB.</source>
        <translation>单块磁盘容量为 %1 到 %2 TB。</translation>
    </message>
    <message>
        <source>A recorder takes in %1 to %2 Mbps.</source>
        <translation>录像机的接入带宽为 %1 到 %2 Mbps。</translation>
    </message>
    <message>
        <source>The hot spares leave no disk for recordings.</source>
        <translation>热备盘之外没有可用于录像的磁盘。</translation>
    </message>
    <message>
        <source>RAID 1 needs an even number of disks, at least two, besides the hot spares.</source>
        <translation>除热备盘外，RAID 1 需要偶数块磁盘，至少两块。</translation>
    </message>
    <message>
        <source>RAID 10 needs an even number of disks, at least four, besides the hot spares.</source>
        <translation>除热备盘外，RAID 10 需要偶数块磁盘，至少四块。</translation>
    </message>
    <message>
        <source>RAID 5 needs at least three disks besides the hot spares.</source>
        <translation>除热备盘外，RAID 5 至少需要三块磁盘。</translation>
    </message>
    <message>
        <source>RAID 6 needs at least four disks besides the hot spares.</source>
        <translation>除热备盘外，RAID 6 至少需要四块磁盘。</translation>
    </message>
    <message>
        <source>The site needs more than a million recorders.</source>
        <translation>该场地需要超过一百万台录像机。</translation>
    </message>
    <message>
        <source>A recorder needs at least one disk bay.</source>
        <translation>录像机至少需要一个盘位。</translation>
    </message>
    <message>
        <source>The disk size must be at least 1 TB.</source>
        <translation>单盘容量至少为 1 TB。</translation>
    </message>
    <message>
        <source>A recorder&apos;s incoming bandwidth must be at least 1 Mbps.</source>
        <translation>录像机接入带宽至少为 1 Mbps。</translation>
    </message>
    <message>
        <source>The recorder model is not in the equipment catalogue.</source>
        <translation>设备目录中没有该录像机型号。</translation>
    </message>
    <message>
        <source>The recorder model does not offer this RAID level.</source>
        <translation>该录像机型号不支持此 RAID 级别。</translation>
    </message>
    <message>
        <source>The disk is larger than the recorder model takes.</source>
        <translation>磁盘大于该录像机型号支持的容量。</translation>
    </message>
    <message>
        <source>No recorder in the equipment catalogue takes these groups.</source>
        <translation>设备目录中没有录像机能容纳这些分组。</translation>
    </message>
    <message>
        <source>One channel of a group is more than a recorder takes.</source>
        <translation>某个分组的一个通道超过了一台录像机的能力。</translation>
    </message>
    <message>
        <source>The bandwidth reserve is %1 to %2 percent.</source>
        <translation>带宽预留为 %1 到 %2 百分比。</translation>
    </message>
</context>
<context>
    <name>zodiz::BaseDialog</name>
    <message>
        <source>null content</source>
        <translation>无内容</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>zodiz::BaseTitle</name>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>最大化</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>zodiz::CDlgAbout</name>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
</context>
<context>
    <name>zodiz::WindowTitle</name>
    <message>
        <source>Menu</source>
        <translation>菜单</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>最大化</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>还原</translation>
    </message>
</context>
</TS>
