10 進数エラー[ZZ]]]
11 data "abc
21 auto 100,10:if x$="y" then k=k+1:goto 2924
31 play "c":print "zz"
131 data (a$(
141 TALK "F1KON'NITIWA.":ROLL 1
151 lprint a$
161 next i
261 data "AB",1:bsave "d",&h100,&h200
266 data 1,2,"ab",&hff,-3
366 10 1 シンタックスエラー[10 PLAY "C"+]:for i=1
376 roll 1
386 x=a(x1,)
396 kanji (0,0),1

497 data "point step(1)",1:locate 1,2
597 input#1,a
697 talk "aandb"
702 a$=" a $ =  x  y  + b$ "
712 data ab'gg
717 if a then cls else auto 100,:on error goto 1145
722 kanji (0,0),1,"a","b" c"
723 ise #1
733 next i,:total=tot+1:tota=2
833 cload * ab
834 put@ (0,0),a,preset
835 data "abs(1,2)",1:input #-1,a$
836 print "ZZ"
846 get@ (0,0)-(15,15),a(1)
847 a$="to"o"
852 next
862 'x
962 a(1,2)=b(3)*-c+not d
972 bsave "d",&h100,&h200
982 e5e5e5e5
992 play "zz":cls
1002 print "- 5"
1012 cls:end
1013 :TOTAL=TOT+1:TOTA=2
1014 clear 300
1114 key 1,"list"
1124  KA / KI ?  
1134 .2.3
1135 palet 1t 1t 1,2
1145 renum 100,a:merge "m"
1150 f6or i=1 to
1155 talk "f2ka","m1a"+
1160 preset (1,2),3
1165 load
1175 poke &hfa00,peek(&hfa0fa0fa01)
1185 print "	b"
1195 FILES
1205 x=
1206 data c;
1306 csave *a
1316 error "x":pset (a,b),3
1326 a(1,2)=b(3)*-c+not d
1426 let$="x"
1526 for i=1 to n step 2:s=s+a(i):next i
1536 print "a (1, 2)"
1546 let a=b*2+c/3-int(d)
1556 a
1557 print "GOTO100:B=2"
1558 3 BASBASBASBASIC行70は存在しません
 1568  ::RESTORE 972:RUN 972
1578 KILL "X"
1588 data 1,2,"ab",&hff,-3
1593 merge f$
1603 llist v
1608 fi=1
1708 if a print
1718 print "second"
1818 bload "c",&h100
1828 merge "m":lset a$=b$
1928 locwate 1,2
1938 resume next
2038 play "o4t120l8v15c+d-e#"
2048 pri "a:b"
2058 進3数エラー[ZZ]
2068 if a then auto 100,
2078 TALK文エ[
data ;
2098 lset a$=b$
2198 A$="RIGHT$(1,1)":CONT
2208 -2
2218 talk "to 5"
2219 read a,b$,c(1)
2229 +:if x$="y" then k=k+1:goto 2521
2230 talk "o=a;c"
2240 play "c","zz","yy"
2340 input#1,a
2345 play "MMLエラー[ZZ]"
2355 LIST  V , A B
lprint a$
2375 DSKO2,3:INPUT #-1,A$
2385 print "f2ka:o=a;c"
2395 進数エラー[ZZ]
2396 deletletlete
 2401  screen 2,2,2
2411 play "tsu"
2511 print #-1,a
2521 open "f" for random as 1
2531 poke &hfa00,peek(&hfa01)
2631 pset (a,b),3
2641 a(1:gosub 3410:return
2651 talk "部分シンタックスエラー[A)]":x$=left$(y$,2)+mid$("abc",2,1)+chr$(65)
2652 TALK文エラー[
2657 data " to 1",1
2667 new
2668 s"
2669 a=val("12")+asc(b$)+len(c$)+instr(1,a$,"b")
2769 data "HH",1:dim a(10),b$(3,3)
2774 data e
2784 a$="num_value"
2794 a$="$="$="i"
2894 roll 1
2904 poke &00,0
2914 kill ll ll ll "x"
2924 data  x
2934 
2944 play "str_value"
2954 for i=1 to 10 step 2
2964 clear 300
2965 PALET 1,2
2975 on error or or or goto 3620
2985 datao4c",1
2990 gosub 100:return
3000 data "zz+12+y",
3001 a$="MMLエラー[ZZ]"
3101 list l
3106 if a then 10 else 20 30
3111 renum 1000
3116 IF X$="Y" THEN K=K+1:GOTO 42091:POKE &HFA00,PEEK(&HFA01)
3126 print#1,spc(3)(3)(3)(3)
3226 talk "a$"
3236 data "",1
3246 x=(a
3247 G
3347 screen 2,2,2
3348 =s+a(i):next i
3353 clear
3358 cont
3368 read a,b$,c(1)
3378 data err
3379 X$=LEFT$(Y$,2)+MID$("ABC",2,1)+CHR$(65)
3380 list -200
3390 goto100
3400 new
3410 a=:b$=string$(3,"x")+hex$(255)+oct$(8)+str$(1)
3510 bsave "d",&h100,&h20h20h20h200
3610 new
3615 stop
3620 get @(0,0)-(7,7),a%
3630 DATA F2KA*?
3640 poke &hfa00,peek(&hfa01):open "f" for input as #1
3650 X=ASC(1):IF A$<B$ OR C>=D THEN PRINT "X" ELSE PRINT "Y"
3651 :
3652 ON K+1 GOSUB 1938,36909,717:B$=STRING$(3,"X")+HEX$(255)+OCT$(8)+STR$(1)
3752 FIELD #1,10 AS A$
3852 lset a$=b$
3853 INPUT #-1,A$
3863 play "zz"+"c":resume next
3868 scree 2,2,2
3873 IF A THEN EN 10 ELSE GOTO
3874 print ;;a,,
3884 field #1,10 as a$
3984 get #f,r:print a;b$,tab(3);spc(2)
3989 if a then cload*	b
3999 LIST 100 - 200:LOCATE 1,2
4000 data a$=b$ and c<d
4010 get @(0,0)-(7,7),a%
4110 lzist 100 200
4115 play "+5"
4125 data "b$",1
4135 data  y
4140 talk "len(a:b"
4150 dim a(1),b
4160 a(12)=b(3)*-c+not d
4161 roll 1
4166 thennn
4171 llist l,100
4271 for i=1
4281 bload "f",
4381 LIST V
4481 a$=	-	4"
4491 LIST  V , A B:OUT &H10,1
4501 play "j"
4502 進数ラー[ZZ]
 4503  newewewew
4513 pset (a,b),3
4523 a$="bandit"
4533 get @ step(0,0)-step(15,15),ab
 4633  a$="a andb":gosub 4166:return
4643 50 6 TALK文エラーm[YY]:csave "b"
4653 goto 100 200
4663 a=val("12")+asc(b$)+len(c$)+instr(1,a$,"b")
4664 total=tot+1:tota=2
4665 erase a
4675 進数エラー[O4C]
4685 data a$+b
