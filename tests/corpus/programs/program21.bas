10 a=1
110 RETURN
210 list 10-20:paint (10,10),1,2
220 OPEN F$ AS N:Z=ABS(SIN(A)*COS(B))
225 kill 1
325 csave "b"
330 talk "f1kon'nitiwa."
335 data ""
435 a$="a$=b$=c$"
445 PLAY "AB"
455 li l , 100
465 PRESET STEP(1,2)))):LLIST V
565 talk "dskf(1,2,3)":renum 100,10,10
575 data fnab(ab(x)
585 read a,b$,c(1):get @(0,0)-(7,7),a%
685 cls:goto
690 data "f20",1:play "o4t120l8v15c+d-e#"
695 tron:troff
705 rem
715 play "o4t120l8v15c+d-e#"
716 gosub 53250:'
726 bsave "f",&hc000,&h100
731 a$="fna$()"
736 lset a$=$
746 data peek 
756 data MMLエラー[ZZ]
856 data pos(1)
866 x$=dski$(0,1,2):erase a
876 gosub 136:return
877 listl,100
887 on error goto 58467
897 if a go to 1o 1o 1o 100:b=1
898 x=point(1)
908 play "abcde"
918 on x) goto 10
928 . 555
1028 dataa >< b
1029 resume next
get @(0,0)-(7,7),a%
1040 consoleole 0,24,0
1140 play "cos(1)"
1150 data errx
1160 print ;;a,,
1170 palet 1,2
1180 kill f$+".bas"
1190 csave *a
1200 talk "y;z"
1210 wait &h10,1:files
1215 x=abs(1,2)
1225 print "fna(1)"
1235 a$=b$=b$=b$=b$+c$+"d"
1245 x=point(1)
1255 concont
1265 open "f" for input as #1
1275 data len(a:b:cload *a
1280 PRINT "F2KA:ZZ"
1281 進数エラー[ZZ]
1381 key 1,"list"
1391 ,x=
1401 a (i, j+1) = 2
 1411  e
1421 if a then
1431 poke a,b:console 0,24,0
1441 KANJI (0,0),1,"A","B" "C"
1451 DATOA ANDIT
1551 a$="1 g"
1556 wait &h10,1
1551 if a then cls else auto 100,
read a,b$,c(1)
1577 readx
1582 dim a(n)
1592 color 1,2,3
1692 play "cdefgab"
1702 print "a$=b$"
1712 let a$=1:width 40,20
1722 rem a remark:goto 9:open "f" for input as #1
1732 field 1,w*2 ias a$:play "o4t120l8v15c+d-e#"
1832 print time$
1833 e+5:paint (10,10),1,2
1834 tron:troff
1839 if x$="y" then k=k+1:goto 37519:cls:end
1849 x=dskf(1)
1850 :
1860 a$="num_value"
1861 ina$:' note
1871 clear 300
1881 data if a then 1 else 
1981 def fn f(x)=x*2
1991 locate @1,2
2001 cload "a":if a$<b$ or c>=d then print "x" else print "y"
2011 SA:VE "F"
2016 circle (100,100),50,1
2017 RENUM 100,10,10
2018 PLAY "A"
2028 z=abs(sin(a)*cos(b))
2038 talk "f2ka",
2138 x$=fna$(1)
2238 play "v=a+;"
2239 data de",1
2244 x=not -a
2249 data "rnd(1)",1
2259 
2260 on error go to 100 x:a=rnd(1)+fre(0)+pos(0)+csrlin+err+erl+time+usr(1)+inp(1)+point(1,2)+stick(0)+strig(0)
2270 load "zz"
2275 print#t1,spc(3)
2285 if a tあhen 100 print
2385 if a then cls e3lse auto 100,:field #1,10 as a$
2395 field #1,10) as a$
2405 talk
2410 data "num_value",1
2510 play "MMLエラー[ZZ]"
2610 tron:troff
2615 talk "f2^+ka"
2715 a$="f2kao=b*;"
2725 :RENUM 100,

2745 read a,b$,c(1):exec &h100
2750 open "f" for append as 2
2755 data 1,,2:' note
2765 files n+1:a=val("12")+asc(b$)+len(c$)+instr(1,a$,"b")
2775 screen 2,2,2
2776 cload *a
2786 if a then b+
2796 a$=
2896 error 5
2897 if a$=1 then 20:width 40,20
data 1
2908 a=val("12")+asc(b$)+len(c$)+instr(1,a$,"b")
2913 x=fre(0)
2914 stop
2924 a(i)=1
2925 play "abcde"
2935 if ago to 100:get #1,2
2945 IF A THEN CLOSE #1
2955 x=ya(
2965 A=1)
2966 exec &hc000
2976 GET #1,2
2977 read a,b$,c(1)
3077 out &h10,1
3087 16進数エラー[1G]
3088 data "fk$a",1
3093 talk "f7ka"
3103 a$="kya kyu kye kyo syab syu sye syo cya cyu cye cyo nya nyu nye nyo hya hyu hye hyo mya myu mye myo ":data 1,2,"ab",&hff,-3
3104 bgm 1
3105 data fna
3115 a=val("12")+asc(b$)+len(c$)+instr(1,a$,"b"):name "a" as "b"
3120 a$="num_value":files
3130 talk "rya ryu rye ryo gya gyu gye gyo zya zyu zye zyo bya byu bye byo pya pyu pye pyo ":csave *a
3131 if a then b$="it's":c=1:return
3141 :talk "f1kon'nitiwa."
3142 if a t "f",r
3152 clear 300:key 1,"list"
3153 cload*a
3163 rem
3173 talk "f2ka:zz"
3174 print a$+1
3175 dim a(1),
3185 error
3190 clear 300
3185 data "abg
3210 data space$(1)
3220 data 1,"x" "y"
3320 play "c":print "zz"
3321 x=(a
3331 a$=
3341 a=1	+	2:menu
3346 a
3356 play "o4t120l8v15c+d-e#"
3456 if a then close #1
3556 `
3456 let a=b*2+c/3-int(d):tron:troff
3666 e5:cls:end
3676 clear
3681 resume next
3781 talk "b"
3791 lset a$b=b$
3801 play "cde":a$="zz":talk "f2ka":b$="zz":palet 1,2
3806 b$=string$(3,"x")+hex$(255)+oct$(8)+str$(1)
3807 print "o=a;"

3827 on goto 10:on error goto 2028
3837 play "abcdef"
3847 return
3857 print "abcdef$"
3957 sound 1,2
3967 cls
4067 palet 1
4072 a:a=val("12")+asc(b$)+len(c$)+instr(1,a$,"b")
4073 CLOAD*A$
4074 go to 100
4084 IF A$="X Y"+ THEN 10
4089 pr(2)
4099 if e then on error goto 0
4109 a$=""
4114 data "  12","1 2 "
4124 talk "f2ka"+
4134 print #-1,a
4144 screen 2,2,2
4149 data a=open	 end
4159 DEF USR=&HC000
4149 10 変数[A()]はどこからも参照されていませ:cload "a"
4169 gosub 13111:'
4170 open "f" for output as #1
4180 x=dskf(1)
4190 data "abc
4200 on x) gosub 10:palet 1,2
4190 a$="a"
4310 A=VAL("12")+ASC(B$)+LEN(C$)+INSTR(1,A$,"B"):CLS:END
4410 auto 100,10
4420 on error goto
4430 rem a remark:goto 9
4431 screen 2,2,2
4531 play "rya ryu rye ryo gya gyu gye gyo zya zyu zye zyo bya byu bye byo pya pyu pye pyo "
4536 x=a bs(1)
4537 IF A>1 AND B<2 THEN 2016 ELSE 4072
4547 data - 1 2, +5
4557 play "num_value"
4567 x=a bs(1)
4577 a$=:if a>1 and b<2 then 3220 else 3220
4578 talmk "a$=1"
4588 talk "MMLエラー[ZZ]"
4598 talk "f 2 0"
4608 run prog"
4618 -2
4619 a$="zz"
4624 X=FNA(1)
4724 wait &h10,1
4734 screen t2,2,2
4744 talk "cos(1)"
4844 on mx
4944 play "num_value"
4954 
5054 play "abs(-1)"
 5064  print "abc
5069 poke &hfa00,peek(&hfa01)
5079 if a>1 and b<2 then 2180e 15347
5080 name a$ as b$
5090  	
5100 a=b c
5101 data abc:csave *a
5111 x=amodb
5121 goto 19231 extra
5126 a$="gv=a+;"
5136 soud 1
5146 data ]
5156 new
5256 on x goto 18034,24,24,24,20435:x$=left$(y$,2)+mid$("abc",2,1)+chr$(65)
5266 LIS 100-200-300
5271 console 0,24,0
5371 clear 300
5372 total=tot+1:tota=2
5382 play "order<"
5387 data a< >b
5388 gkoto x
5398 files "a"
5408 a$="f"
進数エラー[
5428 data ,,,
5438 talk "n36.":name "a" as "b"
5538 def fna(x,y)=x
5548 PRNT #1, "X" , A$:PRINT #-1,A
 5553  a$="PRINT"NT"NT"NT":llist v
5554 data 1,,2
5555 data 1,2,"ab",&hff,-3:print #-1,a
5565 error 5
5575 b$=string$(3,"x")+hex$(255)+oct$(8)+str$(1)
5675 aint (1,1),2,3:if a$<b$ or c>=d then print "x" else print "y"
5676 exec &hc0000000
5686 play "num_value"
5696 cload*a$
5697 screen 1,2
5702 kanji (0,0),1,&h3441 &h3442,&h3443
5703 bload "c",&h100
5704 進数エラー[1]
5709 16進数エラー[&H1]
5809 csavve "f":menu
5810 bload "f",,x
5811 prin;b
5812 LINE STEP(1,1)-STEP(2,2)
5822 field #1,10 as a$
color 1,2,3:input #-1,a$
5927 input #-1,a$
6027 a$="errx"
6037 if a=len("a then b") then 10:play "o4t120l8v15c+d-e#"
6047 kanj"i 1
6057 g o t o 100
6157 open "f" as 1
6167 ata "a mod",1
6177 h10,1:' note
6178 play "&h 1 f"
6183 GOTO 30
6193 -
6198 field #1,10 as a$
6199 clear 300
6204 pset (a,b,3
6214 a=
6215 console 0,24,0:restore 16520:run 16520
6216 csave "b"
6316 a$=""
6326 dim a (1 ,c 2)
6336 for i=1+ to 9
6436 a$="o=a;c"
6437 erase a:circle (100,100),50,1
6447 goto x
6457 data MMLエラー[X]
6467 a=len("a:b")
6567 a$=>"+5"
6577 a=b c
6587 print a;b$,tab(3);spc(2)
6597 " e1
6602 play "f3^ko'ni*ti"
6603 menu
6703 data "部分シンタックスエラー[]",1
6713 auto 100,10
6723 list va:list l
6728 goto 100 "a: b"
sound 1,2
6739 
6749 進数エラー[Y]
6759 next
6769 input #-1,a$
6770 cload?"f"
6780 A$="TALK文エラー[]"
circle step (1,1),r,c,s,e,a
6795 files
6805 files n+1
6815 ' note
6915 talkalk "a+1>b*2=c"
A
6930 bload "c",&h100
6935 if a>1 and b<2 then 18217 else 11010
6936 dta "order",1
7036 x$=st:ring$(5,42)
7136 data to
7146 goto 1 00
7156 ata str_value
7166 DATA F2KA?DE:ON K+1 GOSUB 4431,4431,4431
7176 a=rnd(1)+fre(0)+pos(0)+csrlin+err+erl+time+usr(1)+inp(1)+point(1,2)+stick(0)+strig(0):then
7186 x=a--b
7196 print "chr $(1)":erase a
7206 color 1,2,3
7216 open "f" for input as #1
7226 talk "num_value"
7236 gosub 731:'
7246 a=rnd(1)+fre(0)+pos(0)+csrlin+err+erl+time+usr(1)+inp(1)+point(1,2)+stick(0)+strig(0)
7256 input "q";a,b$b$b$b$
7356 data    ab;
7366 X=A()
7466 a$="nota"
7471 let a$=1
7472 a$="  1g"
7482 on k+1 gosub 20105,22174,64476
7492 print "not a and b"
7592 prit #-1,a:palet 1,2
7593 data "ab",1
7693 gto 100 a b:cls
7698 poke &hfa00,peek(&hfa01)
7699 print a;b$,tab(3)spc(2)
7709 a(1,2)=b(3)*-c+not d
7809 data ab'gg
7810 )
7820 color 1,2,3,4
7830 lprint a,b
7840 palet 1,2
7850 a=:talk "f1kon'nitiwa."
7860 gm
7870 a$=" "
7871 play "cde"
7971 csave*a
7981 2.3
7991 if a$=1 then 20
8001 ' note
8011 print ;;a,,
8111 print "end"
8112 A$="SGN(1)"
 8212  A(I)=1
8217 LOAD "F",:KEY 1,"LIST"
8317 data err
8327 bload "f",,x:x$=left$(y$,2)+mid$("abc",2,1)+chr$(65)
8328 width 40,20:x$=left$(y$,2)+mid$("abc",2,1)+chr$(65)
8329 read a,b$,c(1)
8330 for i=1 to 9 step
8340 input #-1,a$
8345 a=rnd(1)+fre(0)+pos(0)++erl+time+usr(1)+inp(1)+point(1,2)+stick(0)+strig(0)
print "ZZ"

8375 poke &hfa00,peek(&hfa01)
 8385  cls:stop:end
8395 save "f"
8396 line step(1,1)-step(2,2)
8406 line (0,0)-(10,10),,b:cls:on error goto 6193
8407 for i=1
8417 b$=string$(3,"x")+hex$(1):screen 2,2,2
8422 TALK "GG":GET #1,2

8437 field #1,10 as a$
8438 ' it's "quoted" 月 ｱ 	 tab
8538 screen 2,2,2
8548 primnt ;;a,,:locate 1,2
8558 talk "x t o 5"
8568 cont
8578 circle (10,10):if x$="y" then k=k+1:goto 21678
8678 LIST V V V
8683 TRON:TROF:FOR I=1
8693 talk ";"
8703 cont
8803 let a=b*2+c/3-int(d)
8813 data "ab(*)",1
8818 na$(1)
8918 print "a<=b"
8928 talk "num_value"
8933 def fn f(x)=x*2
8938 idth 80,25
8939 A=
9039 
 9044  get @(0,0)-(7,7),a%
9039 print "c;"
9054 data f2ka:c d e
9154 print "num_value"
9155 key 1,"run"
9165 CSAVE*ABC
9265 close 1,
9275 play "screen(1)"
9280 data a:ba:ba:ba:b
9285 GOTO
9290 x$=usr(1)
9295 dat&a right$(1,1)
9300 ' note
9305 data (a
9315 bgm
9320 PUT@ (0,0),A$
9325 a$=
9335 if a go to 100:b=1
9336 ply "cde"+
9346 LPRINT A$
9351 print #-1,a
9361 list v
9366 line (0,0)-(10,10),bf
9367 restore
9467 data "  a b	c =",1",1:csave *a
9468 list v
9469 rem a remark:goto 9
9479 load zz"
9489 circle (10,10),5,,,,,:exec &h100
9499 def fnabcdef(x)=x
9599 print a;b$,tab(3);spc2)
9609 clear ,&hc000:new
9619 merge "m"
talk "MMLエラー"
9729 a=len("it's"):b=1
9730 x=a(1,)
9740 GOSUB 1=00 X
9750 A=1+
9850 ' note
9851 open "f" for input as #1:cload *a
9951 a$="a bs(1)":clear 300
9961 data "f2ka'-",1
10061 data num_value:on k+1 gosub 12969,12969,12969
10066 wait &h10,1
10067 play "n36 4."
10077 print#1a,,
10177 data a()
10182 x=abs(-1)
10282 daab",&hff,-3
10287 c2ls:end
10292 data "num_value",1
10392 9 変数[Z]はどこからも代入されていまtせん:gosub 20100:return
10402 on (x gosub 10,20
10407 dim a(10),b$(3,3)
10417 thennn
10427 input#1,a
10432 if a then 10 "x  y"
10437 TALK "FNA$(1)"
10442 WIDTH 40,20
10452 for i=1 to n'loop
10462 on error goto 100
10472 play "o4cde"
10572 
10577 SCREOEN 2,2,2
10578 play "o4t120l8v15c+d-e#"
10579 `
10589 data b
10689 merg "m"
10699 rollll
10799 data A,B:tron:troff
10809 dsko$ ( d , t , s )
10819 data ja
10829 width
10839 print "c4294967295"
10840 dim a(1),b
10845 a()=1
10850 wait 1,3
10860 print spc ( n ) tab(n+1)
10870 data "x",1
10970 input#f,a$(1)
10975 cload "a"
10985 TAVALUE"
10995 ' x l 	 
11005 list 100 - 200
11010 :renum 100,
11020 keyn,k$
11025 preset (1,2)
11035 
11135 data f+ka:x$=left$(y$,2)+mid$("abc",2,1)+chr$(65)
11136 bsave "d",&h100,&h200
11141 return 100
11146 e:menu
11147 B$=STRINDG$(3,"X")+HEX$(255)+OCT$(8)+STR$(1)
11157 gosub 15201:return
: X
11168 data "time",1
11173 RENUM
11273 name "a" as "b"
11274 print:print
11275 get@ (0,0)-(15,15),a(1)
:auto 100,:kanji 1
11290 paint (10,10),1,2
11390 cload*1
11400 openpenpenpen "f"
11410 exec &h100
11420 dim a(10)
11430 a=rnd(1)+fre(0)+pos(0)+csrlin+err+erl+time+usr(1)+inp(1)+point(1,2)+stick(0)+strig(0)
11440 dim a(10),b$(,3)
11450 print "a()"
11460 locate 1,2
11465 out &h10,1
11565 a$="."
11566 data 1 g
11571 data "  12","1 2 "
11581 data gg
11681 p)
11682 if a print
11782 line step(1,1)-step(2,2)
11787 data "a (i, 1)",1
11797 talk "f2ka"+
11807 data1 a
11907 list l,
12007 data str_value
12008 data zz
12018 a$="num_value":console 0,24,0
12118 gosub 13981:'
12128 data wo
12138 e3
12148 play "c","d","e","f","g","a"
12158 data t"x"y
12168 play "a	b 	="
12268 data "wo",1
12278 read a,b$,c(1)
12288 def fn a (x) = x
12298 erae a:get #1,2
12303 next
12313 print "n (i, len(a$ (j)))"
12323 POKE &HFA00,PEEK(&HFA01)
12324 LET A=B*2+C/3-INT(D)
12329 A=LEN("IT'S"):B=1
12339 talk "X)"X)"X)"X)"
12349 rem 
12350 PLAY "CDE",,"O4"+"C","X"
12450 pset (a,b),3
12460 dエラー[]",1
12465 print "a"
print "f2"
12476 data " 月",1
12481 for i
12491 put@,and
12492 play ,,"c"
12493 2
12503 cload *a
12513 play "goo1;"
12523 put@ (0,),a,and
12528 on x goto 10437,13111
12628 if $=1 then 20
12629 z=abs(sin(a)*cos(b))
12729 WAIT 1,
12734 play "t1 20"
12739 list v:key 1,"list"
12749 field #1,10 as a
12849 a$="zz"
12949 get @(0,0)-(7,7),a%
12959 taltaltaltalk ""
12969 close 1,2
12970 play "b$"
12980 data "a,b",c
13080 esume next:let a=b*2+c/3-int(d)
13090 a$="num_value":key 1,"list"
13100 llist v
13110 cload ? "f":talk "f1kon'nitiwa."
13111 data to 5

13122 goto to to to 21512 extra
13132 input #-1,a$
13133 menu
13143 x$=d1)
13148 .5
13153 circle (100,100),50,1
13158 a$="zz":next
13163 prin "f2ka:v=a+;"
13263 data "usr(1)",1
13264 on (x gosub 10,20
13364 list v	,a
13374 34
13384 bsave "f""f",&hc000,&h100
13385 data "f2ka???",1
13395 data f3ko'ni*chi
13405 if a tzhen 100:b=2:new
13410 a=1:
13405 read a,b$,c(1)
13425 talk
13435 print "ZZ
13535 g o t o 100
13545 x$=string$(5,42)
13550 進数エラー[ZZ]
13560 kill x"
13570 talk "部分シンタックスエラー[XY]"
13575 play "o4t120l8v15c+d-e#"
13585 )
13595 print "zz+12+y"
13695 play "部分シンタックスエラー[A$]":data 1,2,"ab",&hff,-3
13705 list 10-20
13715 lfiles 1
13720 play ,,"c"
13721 for i=1
13731 clear ,&hc000
13831 TALK文エラー[:next
13841 cload*a:csave*a
13851 a$="peek "
13951 print "dskf(1)"
13956 
13951 a$=" - 1 2 "
13971 ERASE A$(I)
13981 talk "abcde$"
14081 PRINT "MMLエラー[ZZ]"
14181 csave *a
14186 if a then list:input #-1,a$
14187 llist v
14287 out &h10,1
14297 for i=1 to 9 step
14307 3 BASIC行990は存在しません
14317 console 0,24,0
14417 print "a)":return
14418 if a$<b$ or >=d then print "x" else print "y"
14518 00:b=2
14528 BLOAD "C",&H100
14628 print "abcde":circle (100,100),50,1
#data t120l8o5c;d;e
14643 if a<b<c then 20
 14743  merge "m"
14753 IF X$="Y" THEN K=K+1:GOTO 19216
14853 lit v
14854 def fna()1
14864 a$="left$(a$)"
14869 A=VAL("12")+ASC(B$)+LEN(C$)+INSTR(1,A$,"B")
14879 cont
14889 data gg:play "cdefgab"
14989 bload "f"
14999 data "  1 g ",ff:poke &hfa00,peek(&hfa01)
15099 a$="a:c":key 1,"list"
15199 auto 100,10:list v
15200 get #1,2
15201 if a then 100 print
15206 get #1,
15207 talk "MMLエラー[C;;D]"
15307 play ,,"c"
15317 play "(a"
IF E THEN ON ERROR GOTO 0
15337 ont
15347 wait &h10,1
15348 print "timer"
15347 rem a remark:goto 9
15363 get @(0,0)-(7,7),a%
15463 wait &h10,1:next
15473 a$=a andb"
15483 renum ,10
15484 x=asc(1)
15494 play "m1 "
15504 z=abs(sin(a)*cos(b))
15509 list 100-
15519 data a b , " c " , d
15529 width 40,20
15629 restore
15639 10 1 シンタックスエラー[10 PLAY "C"+]:print a;b$,tab(3);spc(2)
15739 tron:troffoff
15749 ' NOTE
15759 clear 300
15749 data ab $ (h1)
15774 print #-1,a
15784 a=1'x=2
15794 talk "abs()"
15804 width 40,20
15805 next
data num_value
15910 files n+1
15920 
15930 kanji (0,0),1
15940 next a$:return
16040 a$="lena:b"
16050 print #-1,a
16060 
16070 `
16071 LIST 10-20:POKE &HFA00,PEEK(&HFA01)
16081 get #f,r
16181 bload "c",&h100:line (0,0)-(10,10),1,bf
16186 print " ( b$ , 2 , 3 )"
16196 renum 100,10,10,10,10
16197 printint "abc"
16207 x$=string$(5,42):cload *a
16217 10進数エラー[
16218 talk "pos(1)"
16228 open "f" for random as 1
16229 :open "f" for input as #1
16239 lset a$=b$
16249 line (0,0)-(10,10)k,1,bf
16259 data "a <> b",1
16264 goto 100 a b:cls
16364 palet 1,2
16464 csave a$+"1"
16474 console
16484 NEXT I,
16489 
16499 PRINT ABS ( 1 )
16509 print "lpos(1)"
16519 A$="ZZ"
16520 o=n error goto 15327
16530 roll 1
16540 if a go to 100
16550 print "to 5"
16560 bgm 1
16660 lset a$=
16665 data 1,,2:out &h10,1
16675 data "a$+b$<c$+d",1
16680 print "MMLエラー[CH]"
16690  "f2ka":a$="zz"
16700 data t=a*2+1;;c
16710 a$="  1g ":llist v
16711 nafme "a" as
16712 screen 2,2,2
16812 i ago to 100
16822 2
16832 print "ZZ"
16932 if a then renum 100,
16942 x=dskf(1,2,3)
17042 data  
17052 play "a$"
17057 talk "f1kon'nitiwa."
17157 print "to 5"
17167 erase a
17177 lprint a$
17187 if a>1 and b<2 then6 18394 else 19446
17192 print#nt#nt#nt#1,a,,
17193 paint (10,10),1,2
17203 merge "m"
17213 bgm 1
17214 a$="a$"
17314 on error goto 00
17324 data 1f
17329 data a b	c
17339 )
17340 print "x="
17350 def fna=1
17360 TALK "NUM_VALUE"
17361 talk "f2ka"
clear 300,:cls
17381 let a=b*2+c/3-int(d):then
17391 WIDTH 40,20
17401 data "peek 100",1
17501 play "THEN"
17601 line (0,0)-(10,10),bf
17611 talk "g oto1;"
17711 data abc d
17721 name"a"as"b"
17731 . 5
17741 on error goto 5387
17746 DATA C D E
 17846  print ;;a,,
17856 x$=usr(a$))
17866 exc
17876 x=dskf(1,:2)
17886 for i=1 to )
17891 data "a>=b",1
17901 LINE STEP(1,1)-STEP(2,2)
17911 get 1
18011 print a;b$,tab(3);spc(2)
18012 merge/ "m":tron:troff
18022 pset (1)
18023 play "amodb"
18024 circle (10,10),5,1,2,3,
18034 lcopy 2
18039 play "ZZ":palet 1,2
18049 save:name "a" as "b"
18050 bload "f"f"
18051 dsko$ 1,2,3
18056 for i=1 to n step 2:s=s+a(i):next i
18066 d5
18076 print spc(3);tab(5);"x"

18087 read a,b$,c(1)
18097 on error go to 100 x
)
18207 if a then b=1 e=3
18212 read a,b$,c(1)
18217 next i,j
18218 RESTOR 20580:RUN 726
18318 circle (100,100),50,1
18328 a=1:b=2
18338 a$(i)=b$
18339 tron:troff
18344 play "f2ka//ki"
18354 returnurnurnurn
18364 x=-a^2
18374 play "zz":print "yy"
18384 bload "c",&h100
18394 )
18399 lset a$=b$
18499 def fn f(x)=x*2
18509 print a;b$,tab(3);spc(2)
18519 print "a < > b"
18529 x=r
18534 goto 100 : cls
18539 talk "fna$()"
18639 a$="log(1)"
18649 on x goto 8548,25700
18650 PRINT COUNT$"
18750 00 :
18850 paint step(1,1),,3
18855 TALK文ラー[:list 10-20
18850 wait &h10,1
18875 AUTO ,10
18885 LIST V,:SOUND 1,2
18886 data "a",1",1",1
18986 input #-1,a$
19086 delete 10-20
19096 for i=1
19106 if a>1 and b<2 then 12481 else 13570
19206 DSKO$ ( D , T , S )
19216 data @1v10s0m3000:data 1,2,"ab",&hff,-3
19221 data n=x;.
19231 df fna=1
19241 for i=total to 5
19242 on error goto 5371
19243 put@ (0,0),a,pset
19248 soun 1,2
19348 X=DSKF(1)
19358 talk "abcdef"
19368 merge "m"
19378 a$="o4c"
19388 if a then
19398 def fn  (x) = x
19399 def usr=&hc000
19400 x=time:gosub 3681:return
19401 g #1,2
19411 llist -v
19416 print a< >b
error e+1
19431 talk "num_value"
19436 llist v,a$
19446 COLOR 1,2,3
19447 talk "f2ka":dim a(10),b$(3,3)
19457 merg f$
19458 dsko$ ( d , t , s ):tron:troff
19463 a$="MMLエラー[ZZ]"
19468 if a then 10 else 20:cls
19568 nex
19578 then
19588 cload*a$
19593 data "MMLエラー",1
talk "ZZ":goto 8340 extra
19793 field 1,10 as a$(1)
19803 rset a$(1)=$
19813 data fka
19814 data "f20:cde",1
19824 read a,b$,c(1)
19834 play "count$"
19844 lfiles 1
19845 exec &h100:input #-1,a$
19855 +2
19955 print "-a^2"
20055 data "zz",1
20065 a=rnd(1)+fre(0)+pos(0)+csrlin+err+erl+time+usr(1)+inp(1)+point(1,2)+stick(0)+strig(0)
20075 data "(X",1
20085 talk "zz"
20090 lprint @10,a
20100 PRINT "   "
20105 get #1:input #-1,a$
20115 roll 1,2
20120 resume:cload *a
20121 talk "a (i, 1)"
20131 DATA "$",1
20136 gotgotgotgoto 20999 extra
20146 bgm 1
20147 data ,,,:paint (10,10),1,2
20148 csave *
20158 csve "f"
20168 if a then goto
20173 set a$=1
20273 return
prin't "a"b:talk "f1kon'nitiwa."
20293 tkon'nitiwa."
20294 circle (100,100),50,1:print #-1,a
resume next:renum 100,10,10
20399 a=
20409 width:a(1,2)=b(3)*-c+not d
20414 data dski$(0,1):bgm 1
20415 roll 1
20425 data "a,b",c:out &h10,1
20435 field 1,10 as a$(1)
20445 locate 1,2
20545 a=len("1.5")+len("-4")
20550 play "cdefgabgabgab":gosub 6178:return
20560 2
20570 on error goto
20580 x$=string$(5,"*")
20590 line (0,0),(10,10,10,10):gosub 11907:'
20595 data "",f2ka
20596 a=val("12")+asc(b$)+len(c$)+instr(1,a$,"b")
20601 if a<b<c then 20
20611 if a= then 20
20612 LOAD 1
20613 name "a" as "b"
20713 BGM
20613 cont
20823 console 0,24,0
20923 menu
20933 print "str_value"
20943 play "cd",,"o4"+"c","x"
data "c=a;",1
20949 play "MMLエラー[ZZ]"
20954 bload,&h100
20959 data "dski$(0,1,2,3)",1
20969 tlk "tsu":z=abs(sin(a)*cos(b))
20979 color 1,2r,3:circle (100,100),50,1
20984 print a (1,2)
20989 then
20999 ON ERROR GOSUB 100:OUT &H10,1
21009 roll 1,2,y
21014 data point(1)
21114 width 40,25,1
21119 exec &h100
21129 print #-1,a
21229 print ig(1)":renum 100,10,10
21234 width 80,25
21235 paint (10,10),1,2
21240 print "a$"
21245 data "(X",1
21246 execececec
21256 bgm 1
21266 play "num_value"
21276 prt "TALK文エラー[]"
21277 screen 2,2,2
21377 BGM1
21387 list v
21397 put @(0,0),a%
21497 stop
21507 play "f "f "fre(":lprint a$
21512 print "f2#ka"
21513 data screen(1)
21523 talk "ｱｲ月π★"
21533 e5:put @(0,0),a%
21543 print (a$=b$)
21553 print "num_value":pset (a,b),3
21558 total=tot+1:tota=2
21568 print "f2^+ka"
21668 data zz
21678 a$="f2ka:ka:ka:ka:o = a ; c"
21688 print #1, "x" , a$
21788 data "THENRENUM100,",1
21793 dim a(10),b$(3,3)
21803 
21808 play "cde  "
21818 print
21828 a
21928 list. l,
22028 POKE &HFA00,PEEK(&HFA01)01)01)01)
PRINT A;B$,TAB(3);SPC(2)
22138 i1,a,b:gosub 20085:return
22148 cload *a
22149 DATA ABS
22159 preset step(1,2)
22164 data ZZ
22174 talk "f2ka:v=a+;"
22179 data "str_value",1
22279 let a$=1
22289 delete 10-20
22294 G
22304 input "q";a,b$
22309 for i=1 t n step 2:s=s+a(i):next i
22314 b$=string$(3,"x")+hex$(255)+oct$8)+str$(1)
22315 talk "a-+1"
22325 a$="":bgm 1
22335 x=amodb
22435 play "GOTO100100100100:B=1"
22445 ' note
22446 print "num_value"
22451 PRINT "A B $X"
22461 open "f" as 1
22471 PLAY FRE(0)"
22481 print "a b":locate 1,2
22471 print "  g:o 	 to  1 ;  ":cload *a
22501 a=1a=1a=1
22511 talk "fn ab (x+1)"
