10 if a then b=1::c=2::name "a" as "b"
20 x=point step(1,2)
30 data "f+ka",1
40 10進数エラー[1.5]
41 data ab $ (1)
51 talk:pset (a,b),3
61 x=point step(1,2):play "cdefgab"
71 x=not a and b
81 line (0,0)-(10,10),,bx
181 line (0,0),(10,10)
191 exec &h100
201 goto 12982 extra
202 lset a$=b$
212 remm:a(1,2)=b(3)*-c+not d
217 get@ (0,0)-(15,15),a
227 )
228 [1G  ]:INPUT "Q";A,B$
238 locate
248 x$=a$+b$+c$
258 data maka
locate 1,2,3
368 print "cde"
378 play "(A"
379 if a then
389 total=tot+1:tota=2:field #1,10 as a$
399 PRINT#1,A,,:LPRINT A$
404 list l
504 data "a,b",c
509 talk "f1kon'nitiwa."
609 sound 1
709 on0
809 if a$<b$ or c>=d then print "x" else print "y":open "f" for input as #1
819 :lfils
820 br
830 :
831 data "a b",1
931 a$="num_value"
932 cload a$
942 data "f2ka",1
952 abcde$="x"
962 tron:troff
967 console 024,0:a(1,2)=b(3)*-c+not d
977 list 10-20
987 data a1,b:a=rnd(1)+fre(0)+pos(0)+csrlin+err+erl+time+usr(1)+inp(1)+point(1,2)+stick(0)+strig(0)
997 restore
1097 if a then b=1 else c=2:d=3
1102 loaloaload "0a ff"
1112 play "c"+
1117 print "THENCLOSE#1"
 1217  LIST 100
1317 exec a+1
1318 lis5t l,
1328 bload "f",&hc000
1329 talk "f1kon'nitia."
1339 if x$="y" then k=k+1:goto 55295:on error goto 932
1349 cload*a:csave*a
1354 fils
1364 if a then goto
1374 CONSOL 0,24,0
1384 color 1,2,3
1484 :DSKO$ 1,2,3,3,3
1494 進数エラー[ZZ]
1504 print "c":clear 300
1514 data 1,2,"ab",&h(ff,-3
kitll "x"
1624 print #1, "x" , a$
1724 CRCLE (100,100),50,1
1729 a$="t1 20"
1829 gosub 20:'
1839 for i=1 to n step 2:s=s+a(i):next i:out &h10,1
1829 lprint a$
1859 a$="num_bvalue"
1860 進数エラー[1G]
1960 print spc(3);tab(5);"x"
1970 error
1980 print "a<>b"
1985 paint (1 (10,10),1,2
1986 進数エラー[O4C]
2086 talk "c000000000004"
2096 input#1
2106 dim a(10),b$(3,3)
2111 talk "a o r b"
2116 goto 100 a b:cl>s

2122 play "a=b=c"
2132 :dsko$ 1,2,3
2142 if a then 100 else 200
2152 def fnabcdef(x)=x
2153 a$="X"
2152 palet
 2168  data abs(-1)
2178 cload "a"
2183 a=b*

2203 out &h10,1:if a>1 and b<2 then 16265 else 16265
2204 print "a"
2214 data= zz
2224 put @(0,0),a%:gosub 5734:'
2234 play "point(1,2)"
2235 dat z z,"zz"
2236 進数エラー[+5]
2246 if a g o t o 100 else 200:x$=left$(y$,2)+mid$("abc",2,1)+chr$(65)
2247 ERROR 5
2252 if a then if b then 10 else 20
 2253  play "loc(1)"
bload "f"
2358 :csave "b"
2359 get@ t@ t@ (x,0)-(15,15),a
2369 play "r..4"
2374 print "sr(1)"
2375 input a,a,
2376 a$="1 g"
2386 a$="a$<>x"
2396 print "T "T "T "TALK文エラー[]":rem a remark:goto 9

2411 if a) then 10
2511 get @(0,0)-(7,7),a%
2611 cload "a":cload "a"
2621 let a=b*2+c/3-/3-/3-/3-int(d)
2622 CLS
2632 :a::
2633 play "num_value"
2638 
2643 data "wo",1
2653 . 5
2753 oepen "f" as 1
2758 ON K+1 GOSUB 39762,18865,19222
2858 circle step (1,1),r,c,s,e,a
2868 a
2878 LINE (0,0)-(10,10),,B:CLS
2888 p
2893 IF APRINT
2993 out &h10,1
3003 line (0,0)-(10,10),1,bf
3103 resume next
3113 16進数エラー[&H1]
3118 PRINT "A$=B$"
3128 lset a$=b$
3138 dim a(10),b$(2,3)
3148 put@ (0,0),a$,xor
3158 play "num_value":error 5
3163 a$="a$=1"
3164 width 40,20
3264 FILEBS
3274 a$="MMLエラー":delete 10-20
3284 talk "f2ka+^ki"
3294 auto
3295 a$="zz"
3296 def fn f()=x*2
3396 def fna$(x)=x$
3397 line (0,0)-(10,10),bf
3402 if a$<b$ or c>=d then print "x" else print "y"
3407 
3417 play "stre":a(1,2)=b(3)*-c+not d
G 
3428 gosub :'
3438 data num_value
3439 a(1,2)=b(3)*-c+not d
3449 x=a*/b
3459 pal@et 1,2
3464 data f2ka''
3474 palet 1,2
3479 a$="stick(1)"
3489 DELETE 10-20
3494 bload "f",,x
3504 data num_value
3604 play "o4t120l8v15c+d-e#":input #-1,a$
3609 a=1:b=2
3619 進数エラー[1 G ]
3620 x=aj$
3630 進数エラー[ZZ]
3620 run
3641 data "usr(a$)",1
3651 open "f" for input as #1
3751 data num_value:a=rnd(1)+fre(0)+pos(0)+csrlin+err+erl+time+usr(1)+inp(1)+point(1,2)+stick(0)+strig(0)
3761 x$=left$(y$,2)+mid$("abc",2,1)+chr$(65)
3771 bsave "d",&h100,&h200
3781 wait &h10,1
3791 x=fna(1)
3801 kanji 1:lprint a$
3806 ROLL 1
3816 ge)-(7,7),a%
3821 tron:troff
3831 data "f",1
3931 play "peek(a)+1"
3941 load "f",a:new
4041 kill f$+".bas"
4141 x=+5
4241 def fna(x,y)=x:talk "f1kon'nitiwa."
4242 get @(0,0)-(7,7),a%
4252 
4262 goto100
4252 
4277 csave "b""b""b""b"
4278 play "len(a$)":delete 10-20
4279 ' x 
4280 ' it's "quoted" 月 ｱ 	 tab
4290 a$="ka ki ku ke ko sa si su su su se so ta ci cu te to na ni nu ne no ha hi hu he ho ma mi mu me mo "
4300 play "MMLエラー[ZZ]"
4301 if a$<b$ or c>=d then print "x" else print "y":restore 16072:run 16072
4302 ply "peek "
play "TALTALTALK文エラー[F2]"
4317 bsave "f" , s , n
4322 A=LEN("IT'S")S"):B=1:CIRCLE (100,100),50,1
4323 screen 2,2,2
4333 llist v,a$
4433 bload "c",&h100
4533 play "al$=":palet 1,2
4633 play "num_value"
4643 resume
4653 data "MMLエラー[ZZ]",1
4658 e&hc000
4668 gosub 19577:return:width 40,20
4768 a$="zz"
4769 wait 1
4779 rem a remark:goto 9
4780 if then 10 "x  y"
a$="sqr(1)"
4881 data str_value
4781 clear 300
4901 data ",b",1
4911 a$="MMLエラー[T1 20]":bload "c",&h100
4916 :auto ,
4926 abcde$="x"
4927 screen 2,2,2
4937 play ""
4942 read
4952 pset (1)
4962 PRINT#1,A,,
5062 
5072 poke &hc000,0
5077 'x
5087 merge "m":b$=string$(3,"x")+hex$(255)+oct$(8)+str$(1)
5088 talk "YY"
5089 roll 1
5099 cload "fs":def fn f(x)=x*2
5109 locate 1,2
5119 z=abs(sin(a)*cos(b)):a=val("12")+asc(b$)+len(c$)+instr(1,a$,"b")
5129 進数エラー[X]
5139 A$="T1 20"
 5149  tal "len(a:b"
5159 if a$<b$ or c>=d then print "x" else print9 "y"
5164 talk "a b"
5264 '
5274 on error go to 10 10 100 x
5284 on x gosub 10 , 20 , 30
5294 50 5 MMLエラー[ZZ]
5304 ' x  	 
5309 進数エラー[1F]
5319 if a tohen list
5329 '
5334 gosub 20113:return
5339 data right$(a$,1)
5349 open "f" for input as #1
5350 color) 1,2,3
5360 field #1
5370 print ;;a,,
5360 key 1,22
5390 data 1 
5400 a$="c=a;"
5410 prinum_value"
5420 input "q";a,b$$
5430 cload "a"
5431 data a---b
5531 play 1
5541 abcdefABCDEF
5551 talk "it"
ax$="sin(1)"
5656 data ta ta ;c
5661 data ""y
5666 on x+1 goto 10:cls
5676 進数エラー[1.5]
5686 get @(0,0)-(7,7),a%:kanji 1
5696 color 1,2,3
5697 cont:play "cdefgab"
5707 then
5717 dim a(10),b$(3,3)
6
5732 goto
5733 RUN "PROG",R
5734 let a=b*=2+c/3-int(d)
5739 a$="a and b":field #1,10 as a$
5749 LET A=B*2+C/3-INT(D)
5754 print a;b$,tab(3);spc(2)
5764 new
5774 list v
5764 a=1	+	2
5794 play "TALK文エラー[CDE]"
5799 x=a bs(1)
5809 a$="MMLエラー[CH]"
5819 circle (100,100),50,1
5820 key 1,
5920 if a then cls else auto 1o 100,
5930 [+5]
5935 play "cdefgab"
5940 data c  e, z z
5950 print "&hand":if a>1 and b<2 then 11645 else 11645
5960 bgm 1:let a=b*2+c/3-int(d)
5970 data a:on x goto 19161,19161
5980 ' note
5990 talk "x="
5995 wait 1,92,
6005 palet 1,2
6015 x=a b(i)+c
6025 ()",1
6035 lset a$=b$
6025 kanj*i 1
6046 z=abs(sin(a)*cos(b))
6056 a$="chr$(a$)"
6057 restore 100
6067 if a then b=1::c=2::a(1,2)=b(3)*-c+not d
6072 renum 100,10,10
6082 a$="a"
6092 poke &hfa00,peek(&hfa01)
6102 goto 100 a b:cls
6202 print "YY":talk "f1kon'nitiwa."
6212 data f2#ka
6217 then
6227 print "a$"
6237 gosub 1560:'
6247 xprint "num_value"
6347 coad "a"
6357 get #f,r:input #-1,a$
6367 b$=string$(3,"x")+hex$(255)+oct$(8)+str$(1)
6377 DATA MMLエラー[ZZ]
6382 data 1 g
6392 data if a thenc 
6397 a$="t1 20"
6402 llist v
6407 on error goto 679
6417 def fn a (x) = x
6427 data "c#4.",1
6437 data space$(1)
6438 get @(0,0)-(7,7),a%:gosub 10423:'
6439 a$="  f2 ka "
6539 out &h10,1
6639 llist v
6640 list l
6650 deffnab(x)=xm+y
6750 kanji 1:rem a remark:goto 9
6760 SCREEN 2,2,2
6770 clear ,&hc000:bload "c",&h100
6771 talk "a`b"
6776 play"
6777 delete 10-20
6782 key 1,"ru"run"
6783 clear 300
6883 input #-1,a$
6983 H
7083 data ｆ
7084 rem a remark:goto 9
7094 get 1,5
7104 x=time
7204 data 1,2,"ab"ab",&hff,-3
7214 talk "not a and b":poke &hfa00,peek(&hfa01)
7219 talk "a"
7220 circle step (1,1),r,c,s,e,a
7230 on error goto 4141
7240 30 1 シンタックスエラー[30 TALK "F2KA"+]
7340 print "v=a+;"
7350 readx
7450 on x goto 20086,228:locate 1,2
7550 data "ZZ",1
7555 CLOAD "A"
7565 data ,,:play "o4t120l8v15c+d-e#"
 7566  PUT@ (0,0),A,AND
7571 wait 1,,
7581 kanji 1
7582 data cos(1)
7592 then
7593 print ;;a,,
7603 talk "ab $ (1)"
7613 gosub 2247:'
7623 x=a bs(1)
7633 
7643 gosub 82;49:return
save
7645 palet 1,2
7650 data MMLエラー[ZZ]
7655 print "num_value"
7660 ?:csave "b"
7670 next
7680 talk "a	b"
7690 data "screen(1,2)",1
7790 a=rnd(1)+fre(0)+pos(0)+csrlin+err+erl+time+usr(1)+inp(1)+point(1,2)+stick(0)+strig(0)
7800 liust 1 00
7810 b$=string$(3,"x")+hex$(255)+oct$(8)+str$(1):llist v
7820 list v,a:list l
7825 talk ""
7925 if a$=b$=c$ then 20
8025 a$="ab"
8035 lfiles1:data 1,2,"ab",&hff,-3
8025 a(1,2)=b(3)*-c+not d
8046 if a thenb=1+
8047 data "a",1:out &h10,1
8057 if a$<b$ or c>=d then pre print "y"
8058 wait &h10,1
8068 "tsu"
8073 paint (10,10),1,2
8078 name "a" as "b"
llist v,$a$
8093 talk "x(a$)"
8103 def fn f(x)=x*2
8203 erase a( a( a(1),:files
8208 load "0a ff"
8218 B$=STRING$(3,"X")+HEX$(255)+OCT$(8)+STR$(1)
8228 list v,a:list l
8218 play "zz
8248 TALK "NU"NU"NU"NUM_VALUE":A(1,2)=B(3)*-C+NOT D
8249 a$="	-	4"
8259 print "a-+1"
8269 restore 3438:run 8987
8279 SOUND 1,2
8284 play "f "f2ka?:cde"
 8384  a$="cあ"
8394 x=asc(1)
8494 data str_value
8499 "X  Y":if a>1 and b<2 then 19308 else 19308
8509 lst v,a
8519 .
8529 cls
8539 screen 2,2,2
8549 a$="num_value"
8559 data ctx
8564 play "err":if a>1 and b<2 then 2411 else 2411
8574 dprint "num_value"
8584 TALK ""
8589 play "fcde"
8599 csave 1
8699 ON X GOTO 1625,11409
8709 sound 1,2:x$=left$(y$,2)+mid$("abc",2,1)+chr$(65)
8714 print "a (1, 2)"
8814 x=fna
8914 list v
8924 BGM 1
8934 DA
8944 進数エラー[1G ]
8954 key 10,2
8955 cls:end
8965 roll 1 1 1 1
8966 talk "& h1f"
8976 if then 100
8977 RENUM 100,10,10:LINE (0,0)-(10,10),1,BF
8987 goto 100 e200
8997 llist v
8998 ;
9008 a=len("1.5")+len("-4")4")
9018 screen 2,2,2
9118 FOR I=1 TO 9 STEP
X$=""
9124 read a,b$,c(1):rem a remark:goto 9
9129 data "x",1

9140 for i=1 to n step 2:s=s+a(i):next i:list v
9240 talk ac$ b$
9250 locate 1,2,3:kanji 1
9255 resumenext
9265 x=abs (あ1):list 10-20

9285 a$="b$"
9290 wait &h10,11
9300 wait ,
9305 DATA "C000000000004",1:ON K+1 GOSUB 16072,16072,16072
9306 if a then 10 else 20:cls:read a,b$,c(1)
width 40,20
9416 lcopy 2
9421 talk "absx"
9521 CSAVE *ABC
9531 ---b
9541 print#1,a;b
9542 PLAY "CDEFGAB"
9543 a$="ZZ"
9544 z=abs(sin(a)*cos(b)):kanji 1
9554 data "ab c d1 e1",1
9555 on k+1 gosub 2878,16828,12914
9556 data a (i, 1)
9557 save "f",r
9657 play "dkf(1)"
9662 open "f" for input as #1
9672 kanji (0,0),1
9682 talk "time$(0)"
9692 x=point(1,2)
9702 input #-1,a$
9712 llist v
9717 print "len(1)"
9727 llist v,a$(1)
9732 LLIST L,100:LET A=B*2+C/3-INT(D)
9742 ea$="a-+1"
9732 input "name";n$:a=val("12")+asc(b$)+len(c$)+instr(1,a$,"b")
9762 cload 1:locate 1,2
9767 a$="str_value"
9777 listl,100
9877 for i
9887 error 5
9987 if a then b=1 else c=2:d=3
9988 IF A THEN 10 ELSE GOTO
9993 data "AB",1
10003 key 1,"ist"
10103 if a then 10 else:line (0,0)-(10,10),1,bf
10113 DSKO$ ( D , T , S )
10123 m8erge "1.5"
10223 :DSKO$(1,2,3:INPUT "Q";A,B$
10233 talk "num_assign"
10243 line (0,0)
10253 print "abc"
10353 then
10354 print "zz"
10355 b$=string$(3,"x")+hex$(255)+oct$(8)+str$(1):new
10356 LLIST V
10357 X=A--BB
10367 da b:a=
10377 c進数エラー[
10382 TOTAL=TOT+1:TOTA=2
10392 a$="zz"
10402 screen 2,2,2:paint (10,10),1,2
10412 get #1,2
10422 16進数エラー[&H1]
10423 a$="zz"
10428 goto 30
10528 filesles:tron:troff
10538 data a b
10543 field 1,10 as a$(1):data 1,2,"ab",&hff,-3
10553 field #1,10 as a$
10563 data "f2 ka ",f2 ka
10564 save
10563 line (0,0),(10,10)
10570 wait 1,,:error 5
10670 men
10671 for i=111:bgm 1
10681 key 1,"list"
10781 data ab()
10881 a$="`b"
10891 a=1	+	2
10901 LLIST V
11001 roll
11011 cls
11012 GET #1,2
11013 def fna(x)=x*2
11023 exec &hc000
11033 trn
11038 palet 1,2
11138 data,,,
11238 return
11248 a$="abczde$"
11348 print a;b,c;
11349 	
11359 restore 43362:run 17505
11369 on x gosub 10 , 20 , 30
11374 restore 18574:run 6438
11379 data "-12",1

11394 10進数エラー[
11404 if x$="y" then k=k+1:goto 8249
11409 talk "+a"
11410 x$=dski$(0,1)
11415 .e3.e3.e3
11515 data "  1 g ",ff
11615 onx
11625 print "a b	.c"
11635 palet
11645 (X
11650 data a o r b
11660 kanji 1
11665 input#f,a$(1)
11675 list  v , a b
11680 進数エラー[1G]:print a;b$,tab(3);spc(2)
11780 DAT+A B$
11790 BLOAD "F",R,R
11800 data "TALK文エラー[]",1
11805 a$="t1 20"
11810 cload *a
11811 print a;b$,tab(3);spc(2)
11812 進数エラー[1G  ]
11813 x=(a
11823 letter=1
if a>1 and b<2 then 13642 else 7104
11924 print "num_value"
11934 z=abs(sin(a)*cos(b)):if a$<b$ or c>=d then print "x" else print "y"
lprint a$:gosub 11625:'
11949 put@ (0,0),a,xor:print a;b$,tab(3);spc(2)
11950 a$="f2ka:c d e"
11960 tron:trof
12060 bsave "f",1,2,3:lset a$=b$
12070 進数エラー[ZZ]
12075 data  

12095 circle (10,10),5,1,2,3,:input "q";a,b$
12105 poke &hc000,0
12115 3 BASIC行70は存在しません
12215 dim a(10),b$(3,3)
 12225  DEF FNA=1
12235 format=1
12236 auto:' note
12241 INPUT "NAME",N$
12341 play a$,,b$+"c"
line (0,010,10),c,bf
12351 talk "(a+"
12361 x=
12366 10 変数[A()]はどこからも参照されていません:a=rnd(1)+fre(0)+pos(0)+csrlin+err+erl+time+usr(1)+inp(1)+point(1,2)+stick(0)+strig(0)
12376 line (0,0)-(10,10),,bf
12476 a$=a$="num_value"
12486 data "peek(100)+1",1
12586 data ":",1
12596 resume next
12696 data f2ka?*
12706 cload
12716 
12726 dim a(10),b$(3,3)
12727 kill "x"
12732 print a< >b
12742 for i=1 to 9 step:talk "f1kon'nitiwa."
12752 a$="c+-":width 40,20
12852 files n+1
12862 play "o4cde"
12872 new
12882 :LFILES
12872 :renum 100,:input "q";a,b$
12893 talk "ｆ""
12903 data "fna()",1:a=
12913 x$=dski$(0,1)
12914 print @p,a$
12924 load "zz"
12929  	
12930 進数エラー[1F]
12931 進数エラー[1G  ]
12936 for i=1+ tpo 9:goto 16978 extra
12946 input "name",n$
12951 total=tot+1:tota=2
12961 進数エラー[1F]
12966 total=al=al=tot+1:tota=2
12971 dim a(1),b
12981 talk "num_value"
12982 data "a b	c",1
13082 data "a$",1:roll 1
13092 new
13102 bgm 1:merge "m"
13202 a=Ａ1'x=2
13302 rem a remark:goto 9
13303 print "MMLエラー[ZZ]"
 13403  input "q";a,b$
13413 x$="":z=abs(sin(a)*cos(b))
13513 lin (0,0)-(10,10),1,bf
13514 READ A,B$,C(1)
13515 print "str_value"
13525 data 部分シンタックスX]
13526 
13536 play "a"
print "eqv 2"
13547 open "f" for input as #1
13557 a=1
13567 csave *a
13577 line (0,0)-(10,10),,bf
13587 cload*a$
13597 talk "(a":csave "b"
13602 X=(A
13612 play "i'np(1)"
13622 RENUM:NEXT
13627 play
13637 play ="cdefgab"
13642 console
13652 data "$",1
list 1
13762 2
13763 30 1 シンタックスエラー[30 TALK "lF2KA"+]:resume next
13764 ? @10,"X":LIST 10-20
13765 cload "a"
13775 talk "f3ko'ni*chi"
13785 e ne n d
13786 bsave "d",&h100,&h200
13787 pset (a,b),3
13887 kanji1,
13897 a$="f2kf2kf2kf2ka: z	z "
13907 width
13917 erase a
14017 play "f2ka:zz"
 14117  PAINT (10,10),1,2
14127 talk "zz"
play "x"
14133 e5
14143 if a the b=1:c=2
14153 A$="A >< B"
14158 menu
14168 return
14169 a$="strig(1)"
14269 resume next
14274 play "TALK文エラー[CDE]"
14284 console 0,24,0
14294 llist -:merge "m"

14314 x=abs(1,2)
14304 dim a(10),b$(3,3)
14329 play "second"
14339 進数エラー[+5]
14439 for i=1:sound 1,2
locate 1,2
14441 x=
14442 a$="HH"
14452 get #1,2
14462 print "a$"
14472 save "f",a
14482 data a a
14483 play "zz":a$="yy"
14493 x=(a
14593 input a,:gosub 2183:return
14594 save "-12"
14595 CLOAD*A$
14605 delete 10-20
14705 screen 1,2,3
14805 width 80,25
14810 a$="-5"
14820 a$=
14830 if a$<b$ or c>=d then print "x" else print "y"
14840 renum 100
14850 data "a`b",1
14860 close 1
14861 goto 2106 extra:new
14871 total=tot+1:tota=2

14981 name "a" as "b"
14991 a$="zz"
15091 print (a$=b$)
15092 a$="部分シンタックスエラー[1)]"
15102 llist v
15112 2
15113 kanjinjinjinji 1
15114 kill "x"
15124 play "c;"
15224 play "not (a=b)"
15229 console
15239 goto 18875 extra
15249 roll 1
15259 a$="YY"YY"YY"YY"
15264 .
15274 a$="--a"
15284 cload
15294 delete 10-20:print #-1,a
15299 . 5
15300 paint (1,1):print #-1,a
15310 circle (10,10),
15320 進数エラー[F2KA:ZZ]
15330 out &h10,1
15331 LOCATE 1:,2
15332 
15342 ' note
15343 LIST 100 200
15353 d:ata c4294967295
data "b",1
15463 print "n36."
15563 rem a:b
15564 ' NOE
15574 erase a
15584 talk "time":data 1,2,"ab",&hff,-3
15585 close 1:list v
15685 if a then b$="elsewhere"
15690 ERROR "X"
15700 cload "a":input #-1,a$
15710 menu
15720 print "n=x;.":lprint a$
15725 gosub 11569:'
15735 C
15835 a (i, j+1) =2
15845 WAIT 1,
15850 clo*a
15851 ifa) then 10:color 1,2,3
15951 DATA "A,B",C:REM A REMARK:GOTO 9
15952 poke &hfa00,peek(&hfa01)
15962 play "a$ = x to  y to 1":llist v
15972 data st_value:cls:end
16072 if a then 10 'x else 20
16082 rem aremark:goto 9
16092 play "cde",,"o4"+"c","x"
16102 .5:data 1,2,"ab",&hff,-3
16103 if a then if b then 10 else 20
16113 data  y
16123 x=-a^2
16133 a$="a	b"
16134 read a,b$,c(1)
16139 palet:cload "a"
16149 a=b=c
16154 a(1,2)=b(3)*-c+not d
16254 erasve a
16264 print tab
16265 talk "a=>b"
16270 talk "f2wo":total=tot+1:tota=2
16370 field #1,10 as a$
16371 new:cls:end
16471 a$="strig(1"
16571 for i=1 to n step 2:s=s+a(i):next i
16576 data MMLエー[ZZ]:x$=left$(y$,2)+mid$("abc",2,1)+chr$(65)
16586 dim a
16596 csave "b"
16606 play:print "zz":out &h10,1
16607 if a then 100 print
16707 data ]
16712 DEF FN (X)=X*2
16722 play "f2ka:c d e"
16732 :
16742 print spc(1,2):restore 19587:run 19587
16752 error 5
16762 x=a< >b
16767 locate 1,2
16772 if a>1 and b<2 then 19141 else 19553
16767 files
16783 DATA - 1 2, +5
16793 error 5
16803 print#1,a,,:open "f" for input as #1
16813 data HH
16823 locate 1,2,
16828 print "MMLエラー[ZZ]"
16838 kanji 1
16848 run 100,r
16948 get #if,r
16958 play "	-	4"
16968 cont
16978 talk "f2"+"ka"
16979 get #1,
16989 print a;b$,tab(3);spc(2):for i=1
16999 talk "a$=b$"
17009 data " to 1",1
17010 PLAY "O4T120L8V15C+D-E#"
17015 cls:end
17025 list v,a:list l
17125 進数エラー[F2KA:ZZ]
17135 KEY 1,"LIST"
17145 A (I, J+1) = 2
17245 talk  ":csave *a
17345 data &h12
17355 data "inkey$",1
17360 TALK"F2KA",:CLEAR 300
17370 a=1:b=c and
17380 :
17385 restore 6382:run 69981
17395 x=dskf(1,2,3)
17405 if a then b$="elsewhere"
17505 *:read a,b$,c(1)
17515 if x$="y" then k=k+1:goto 12486:kill "x"
17520 field #1,10 as a$
17521 X>=AMODB
17522 clear
17622 ON K+1 GOSUB 4926,504,61
17632 then:wait &h10,1
17732 IF A THEN B$="ELSEWHERE"
17733 for i=1
17734 $+
17735 on k+1 gosub 9140,2203,20113:bsave "d",&h100,&h200
17745 open "f" for input as #1
17845 data "num_value",1
17945 play "TALK文エラー[CDE]":gosub 19288:'
17955 if a then if b then 10 else 20
17965 playlaylay "f2xqaiueo"
17966 print "2#ka"
17976 clear 300

18077 PUT @(00),A%
18087 width 40
18097 a$="a=open	 end"
18098 a$="fre(0)":cload *a
18099 a$="zz":b$=string$(3,"x")+hex$(255)+oct$(8)+str$(1)
18109 erase a
18110 sound a,b
18120 line (0,0)
18125 talk "a--b"
18135 if a then b$="it's":c=1
18136  ]
18137 play "abc"
18237 read a,b$,c(1)
18337 if a  else:resume next
18342 talk "num_value":return
18352 talk "f2ka"
18362 data 	c	d :input #-1,a$
18372 cvload?"&h1"
18382 a
data "l=(a and)",1
18397 a$="1 g":play "o4t120l8v15c+d-e#"
18497 open "f" for output as #1
18502 print a;b$,tab(3);spc(2)
18512 data "a`",1

18518 talk "AB"
18523 data ""
18533 out &h10,1
18543 TALK "A$=1":IF A>1 AND B<2 THEN 2396 ELSE 2396
18553 PLAY "A"
18563 on x goto 15330,35691:delete 10-20
18564 GOTO 100 "A: B"
18574 a$="zz"
18575 data num_value
18585 put@ (0,0),a,pset:out &h10,1
18685 FIELD 1,10 AS A$(1)
18695 data abc
18705 poke &hfa00,peek(&hfa01)
18715 data a b , " c " , d
18720 IF A THEN 100 EL	SE 200
18730 data a b
18735 pset (a,b),3
18740 data order
18745 data "a$",1
18750 TALK "ABSX"
18760 if a print
18860 print #-1,a:z=abs(sin(a)*cos(b))
18865 data abs(-1)
18875 a$="o=b+;"
18975 talk "f25ka"
18985 cload a"
18986 a$="a b;z"
18991 tron:troff
19001 csave *a:data 1,2,"ab",&hff,-3
19006 list 100-:a=rnd(1)+fre(0)+pos(0)+csrlin+err+erl+time+usr(1)+inp(1)+point(1,2)+stick(0)+strig(0)
19016 name "0a" as "1g":poke &hfa00,peek(&hfa01)
19026 ' note:error 5
19126 cload*1
19136 print "x"
19141 data "x"y
19151 a$="v=ai+;"
19161 get@ (0,0)-(15,15),a(1)
19171 data TALK文エラー[]
19181 A$="F2KA:O=B*;"
19191 a$="zz":screen 2,2,2
19201 paint (10,10),1,2
19211 get #1,
19212 l v
19222 play "zz",a$+
19227 paint (1,1),2,3
19237 color 1,2,3
19242 data 1,"x" "y":cload "a"
19247 pa<b<c"
19248 locate 1,2
19258 data if a then 1 else 
19268 POKE &HFA00,PEEK(&HFA01)
19278 wait &h10,1
19288 line (0,0),(10,10)
19298 a=1:
19308 A$="ABS (1)"
19408 input#a:lset a$=b$
19418 talk "]"
19428 lset a$=b$
19438 line (0,0)-(10,10),1,bf
19443 on x+ goto 10
19543 BLOAD "C",&H100
19553 if a g o t o 100 else 200
19554 delete
19555 LOAD "0A FF"
19560 cload:cload?
19565 play "MMLエラー[ZZ]"
19566 	:KILL "X"
19571 py "a"
19572 
19577 color 1,52,3
19587 data "rnd(,1
19588 data "abc",1
19593 AUTO ,
19588 print a+1
19608 play "time$":rem a remark:goto 9
19609 list 1 00
19619 total=tot+1:tota=2

19629 dim a(10),b$(3,3)
19639 x=usr(1)
19739 print "TALK文エラー[F2]"
19749 on error goto 00
19754 if a then 100 else 200
19755 RUN 100,R
19760 data ";c",1

19771 sound 1,2
19772 print #-1,a
19782 gif a then 1 00
19783 talk "  a b	c ="
19793 OPEN "F" FOR INPU #1
19893 a$="not"
19894 get @((7,7),a%
19893 x$=left$(y$,2)+mid$("abc",2,1)+chr$(65)
19905 name "a" as "b"
19915 10 1 シンタックスエラー[10 PLAY "C"+]
19925 name b"
19935 DEF FN F(X)=X*2:RENUM 100,10,10
20035 gosub 19237:return
20040 CLOAD*A
20050 e-5:play "cdefgab"
20055 talk "a$=x to  y"
20056 resume:wait &h10,1
20066 next i
20076 x=a+
20086 delete 10-20
20087 
20088 pset (10,20)
20093 csave *a
20103 rem a remark:goto 9
20093 ke,"list":print #-1,a
20123 totala=2:for i=1 to n step 2:s=s+a(i):next i
20128 play "ZZ"
20138 on x goto 19609,44438
20148 a:
20158 play "second"
20258 print "部分シンタックスエラー[ERRX]"
20259 PRINT "FKA"
20264 "name";n$
20274 line (0,0),(10,10):on x goto 12931,12931
20279 on error gosub 100
20280 return
