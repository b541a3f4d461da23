10 exec &h100
20 input #-1,a$
30 z=abs(sin(a)*cos(b))
40 ' note
50 merge "m"
60 if a>1 and b<2 then 2880 else 1000
70 clear 300
80 csave "b"
90 pset (a,b),3
100 cload "a"
110 if a>1 and b<2 then 2120 else 220
120 kill "x"
130 csave "b"
140 cls:end
150 ' note
160 list 10-20
170 csave "b"
180 x$=left$(y$,2)+mid$("abc",2,1)+chr$(65)
190 input #-1,a$
200 cls:end
210 palet 1,2
220 rem a remark:goto 9
230 roll 1
240 cload "a"
250 input "q";a,b$
260 cload "a"
270 play "cdefgab"
280 out &h10,1
290 bload "c",&h100
300 key 1,"list"
310 bgm 1
320 cload "a"
330 bgm 1
340 lset a$=b$
350 wait &h10,1
360 sound 1,2
370 wait &h10,1
380 lset a$=b$
390 sound 1,2
400 read a,b$,c(1)
410 line (0,0)-(10,10),1,bf
420 get #1,2
430 locate 1,2
440 resume next
450 out &h10,1
460 for i=1 to n step 2:s=s+a(i):next i
470 input #-1,a$
480 print #-1,a
490 line (0,0)-(10,10),1,bf
500 resume next
510 gosub 1950:return
520 pset (a,b),3
530 out &h10,1
540 print #-1,a
550 restore 1740:run 2530
560 gosub 600:return
570 lset a$=b$
580 read a,b$,c(1)
590 color 1,2,3
600 pset (a,b),3
610 play "cdefgab"
620 rem a remark:goto 9
630 if a>1 and b<2 then 2080 else 980
640 if x$="y" then k=k+1:goto 1120
650 files
660 input #-1,a$
670 def fn f(x)=x*2
680 print a;b$,tab(3);spc(2)
690 play "cdefgab"
700 print #-1,a
710 files
720 width 40,20
730 name "a" as "b"
740 console 0,24,0
750 get #1,2
760 out &h10,1
770 name "a" as "b"
780 play "cdefgab"
790 roll 1
800 ' note
810 pset (a,b),3
820 list 10-20
830 locate 1,2
840 locate 1,2
850 for i=1 to n step 2:s=s+a(i):next i
860 data 1,2,"ab",&hff,-3
870 line (0,0)-(10,10),1,bf
880 roll 1
890 delete 10-20
900 gosub 830:return
910 bsave "d",&h100,&h200
920 if x$="y" then k=k+1:goto 2770
930 talk "f1kon'nitiwa."
940 dim a(10),b$(3,3)
950 clear 300
960 input "q";a,b$
970 bload "c",&h100
980 locate 1,2
990 resume next
1000 width 40,20
1010 bsave "d",&h100,&h200
1020 print a;b$,tab(3);spc(2)
1030 input #-1,a$
1040 out &h10,1
1050 play "cdefgab"
1060 on k+1 gosub 1960,900,2910
1070 for i=1 to n step 2:s=s+a(i):next i
1080 play "o4t120l8v15c+d-e#"
1090 on k+1 gosub 1910,110,190
1100 print #-1,a
1110 play "cdefgab"
1120 def fn f(x)=x*2
1130 wait &h10,1
1140 bsave "d",&h100,&h200
1150 cload "a"
1160 merge "m"
1170 data 1,2,"ab",&hff,-3
1180 line (0,0)-(10,10),1,bf
1190 console 0,24,0
1200 sound 1,2
1210 talk "f1kon'nitiwa."
1220 read a,b$,c(1)
1230 list 10-20
1240 print #-1,a
1250 cls:end
1260 lset a$=b$
1270 circle (100,100),50,1
1280 paint (10,10),1,2
1290 on error goto 120
1300 print #-1,a
1310 auto 100,10
1320 color 1,2,3
1330 kill "x"
1340 poke &hfa00,peek(&hfa01)
1350 palet 1,2
1360 wait &h10,1
1370 restore 2880:run 280
1380 def fn f(x)=x*2
1390 locate 1,2
1400 print a;b$,tab(3);spc(2)
1410 console 0,24,0
1420 paint (10,10),1,2
1430 renum 100,10,10
1440 rem a remark:goto 9
1450 def fn f(x)=x*2
1460 roll 1
1470 data 1,2,"ab",&hff,-3
1480 for i=1 to n step 2:s=s+a(i):next i
1490 delete 10-20
1500 data 1,2,"ab",&hff,-3
1510 paint (10,10),1,2
1520 input #-1,a$
1530 input #-1,a$
1540 for i=1 to n step 2:s=s+a(i):next i
1550 z=abs(sin(a)*cos(b))
1560 kill "x"
1570 ' note
1580 sound 1,2
1590 print #-1,a
1600 data 1,2,"ab",&hff,-3
1610 palet 1,2
1620 clear 300
1630 circle (100,100),50,1
1640 paint (10,10),1,2
1650 dim a(10),b$(3,3)
1660 if a>1 and b<2 then 1270 else 550
1670 kill "x"
1680 out &h10,1
1690 on k+1 gosub 2760,2530,650
1700 field #1,10 as a$
1710 bload "c",&h100
1720 data 1,2,"ab",&hff,-3
1730 data 1,2,"ab",&hff,-3
1740 x$=left$(y$,2)+mid$("abc",2,1)+chr$(65)
1750 roll 1
1760 delete 10-20
1770 play "cdefgab"
1780 bsave "d",&h100,&h200
1790 get #1,2
1800 open "f" for input as #1
1810 data 1,2,"ab",&hff,-3
1820 exec &h100
1830 def fn f(x)=x*2
1840 get #1,2
1850 input #-1,a$
1860 gosub 1120:return
1870 auto 100,10
1880 ' note
1890 wait &h10,1
1900 delete 10-20
1910 poke &hfa00,peek(&hfa01)
1920 name "a" as "b"
1930 paint (10,10),1,2
1940 width 40,20
1950 resume next
1960 rem a remark:goto 9
1970 print a;b$,tab(3);spc(2)
1980 x$=left$(y$,2)+mid$("abc",2,1)+chr$(65)
1990 print a;b$,tab(3);spc(2)
2000 merge "m"
2010 sound 1,2
2020 print a;b$,tab(3);spc(2)
2030 z=abs(sin(a)*cos(b))
2040 x$=left$(y$,2)+mid$("abc",2,1)+chr$(65)
2050 key 1,"list"
2060 cload "a"
2070 talk "f1kon'nitiwa."
2080 gosub 20:return
2090 def fn f(x)=x*2
2100 paint (10,10),1,2
2110 def fn f(x)=x*2
2120 open "f" for input as #1
2130 bload "c",&h100
2140 line (0,0)-(10,10),1,bf
2150 color 1,2,3
2160 merge "m"
2170 if a>1 and b<2 then 310 else 110
2180 if a>1 and b<2 then 1440 else 290
2190 paint (10,10),1,2
2200 delete 10-20
2210 gosub 1510:return
2220 on k+1 gosub 2530,2920,590
2230 key 1,"list"
2240 roll 1
2250 clear 300
2260 print #-1,a
2270 if a>1 and b<2 then 2980 else 1140
2280 locate 1,2
2290 bload "c",&h100
2300 exec &h100
2310 renum 100,10,10
2320 play "cdefgab"
2330 circle (100,100),50,1
2340 z=abs(sin(a)*cos(b))
2350 roll 1
2360 get #1,2
2370 exec &h100
2380 cload "a"
2390 z=abs(sin(a)*cos(b))
2400 locate 1,2
2410 clear 300
2420 input "q";a,b$
2430 if x$="y" then k=k+1:goto 2430
2440 locate 1,2
2450 resume next
2460 wait &h10,1
2470 play "o4t120l8v15c+d-e#"
2480 clear 300
2490 cls:end
2500 cload "a"
2510 cls:end
2520 get #1,2
2530 z=abs(sin(a)*cos(b))
2540 resume next
2550 on k+1 gosub 40,2150,1580
2560 input #-1,a$
2570 play "o4t120l8v15c+d-e#"
2580 input #-1,a$
2590 paint (10,10),1,2
2600 on k+1 gosub 450,1050,310
2610 on k+1 gosub 250,680,1240
2620 if x$="y" then k=k+1:goto 1760
2630 lset a$=b$
2640 kill "x"
2650 restore 640:run 1760
2660 line (0,0)-(10,10),1,bf
2670 console 0,24,0
2680 if x$="y" then k=k+1:goto 2140
2690 on k+1 gosub 2160,770,2520
2700 let a=b*2+c/3-int(d)
2710 palet 1,2
2720 gosub 2610:return
2730 paint (10,10),1,2
2740 x$=left$(y$,2)+mid$("abc",2,1)+chr$(65)
2750 z=abs(sin(a)*cos(b))
2760 list 10-20
2770 for i=1 to n step 2:s=s+a(i):next i
2780 gosub 1540:return
2790 locate 1,2
2800 dim a(10),b$(3,3)
2810 play "cdefgab"
2820 if x$="y" then k=k+1:goto 1080
2830 roll 1
2840 exec &h100
2850 list 10-20
2860 line (0,0)-(10,10),1,bf
2870 bload "c",&h100
2880 rem a remark:goto 9
2890 auto 100,10
2900 exec &h100
2910 on k+1 gosub 2700,1460,1110
2920 delete 10-20
2930 rem a remark:goto 9
2940 input #-1,a$
2950 line (0,0)-(10,10),1,bf
2960 talk "f1kon'nitiwa."
2970 bload "c",&h100
2980 def fn f(x)=x*2
2990 get #1,2
3000 list 10-20
