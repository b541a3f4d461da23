10 auto 10b0,10
10 x=
21 data "to5",1:on error goto 13769
22 for i=1 to n step 2:s=s+a(i):next i:locate 1,2
32 prnt "cvs(1)"
42 talk "(a"
52 renum 100,10,10
62 print "部分シンタックスエラー[]"
63 進数エラー[1G ]
73 cls-:end
83 data o=a+;
183 GSUB 16741:'
283 RESUME 100
293 x
303 name "0a" as "1g"
313 X=ERL:CLOAD *A
323 x:name "a" as "b"
324 gosub 1903:'
334 RENUM 100,10,10:CONSOLE 0,24,0
344 a$="ZZ"
444 FOR I=1 TO 9 STEP -1:NEXT I
454 print "a$"
455 erase a
465 p"zz":play "yy"
475 bload "f",,x
476 data "num_value",1:name "a" as "b"
477 for i=1
478 palet 12
488 talk "部分シンタックスエラー[XY]":csave "b"
498 line (0,0)-(10,10),1,bf:z=abs(sin(a)*cos(b))
499 get @(0,0)-(7,7),a%
504 x=point(1)
509 print ":"
514 2 x
524 list v,a:list l
534 data "cde",1:list v
544 resume next
554 data "f2ka:zz",z",1
564 list l
574 x=a$:kanji 1
584 play "c4294967296"
589 
erase a
604 FOR I1 TO 10 STEP 2:SOUND 1,2
614 talk "f1kon'nitiwa.":z=abs(sin(a)*cos(b))
619 error "x"
629 screen 2,2,2
634 data - 1 2 , 7
635 print#1,a;
645 for i=len("to") t) t) to len("a:step")
650 talk "f2ka:zz"
750 load "f",a
760 PLAY "(A"
765 data "not (a=b)",1
775 GET #1,2:GOTO 13799 EXTRA
776 on error goteo:gosub 9745:return
781 files "a"
791 data num_alue
792 print "abc"
802 roll 1,2,y
812 wait &h10,1
822 kill "x"
827 bload "f"
837 console 0,24,0
847 print:print
857 data "TALK文ラー[ZZ]",1
858 on k+1 gosub 44753,18611,35389
868 next
873 talk "aorb"
878 abcdefABCDEF:' note
888 if a$<b$ or c>=d then print "x" else print "y"
898 #
899 GOTO 837 EXTRA:MERGE "M"
904 x=a+
909 : x
910 merge f$
920 load "f",a
930 a(a"
935 a=1+
936 data gg:print #-1,a
937 DIM A(10),B$(3,3)
1037 key 1,2
1047 cload "a"
1057 talk "a$"
1157 
1162 restore 17228:run 22527
1163 A$1:ERROR 5
1173 wait &h10,1
1183 get #1,2

1203 x=errx
1204 resume
1304 fies
1404 talk "a=open	 end"
1405 if a goto 100
1415 pse&t (a,b),3
1420 lset a$=b$:key 1,"list"
1430 dim a
1440 PLAY "C":LIST V
1445 data "v=a+;",1
1455 print "(a"
1465 on x goto ,20,,30
1475 if a then auto 100,
1485 print "cあ":list v
1495 name "0a" as "1g"
1595 field #1,10:print x
1695 osub x
1705 clear 300,&hc00000
print time$(0)
1716 ia then list
1717 a=len("1.5")+len("-4")
1727 x=+5:screen 2,2,2
1732 x=fna(1)
1742 PRINT "END"
1752 play "o4t120l8v15c+d-e#"
1757 play "numlue"
1767 a$="x."
1757 play 1
1782 for i=1
1783 resume 0
1883 play 1:let a=b*2+c/3-int(d)
1893 RENUM 100,10,10
1903 exec &h100100100
1904 poke2 a,b
1909 talk "ab $ (1)"
1919 a=
1924 talk "zz+12+y"
2024 let a$=1
2034 a$="o4c"
2039 a$="zz"
2040 input#f,a$(1)
2045 -
2055 totl=tot+1:tota=2
2155 wait &h10,1
2160 data TALK文エラー[]
2170 o error
2180 dim a(10),b$(3,3)
2181 a"
2191 on k+1 gosub 21018,11143,15140
2201 data 1,2,"ab",&hff,-3
2301 read a,b$,c(1)
2302 line (0,0)-(10,10),c,bf:input "q";a,b$
2312 goto 6 extra
2313 A$="LEN(1)"
2318 error5
2319 dat(a bandit
2419 print "o4"o4c":data 1,2,"ab",&hff,-3
2519 b$=string$(3,"x")+hex$(255)+oct$(8)+str$(1)
2529 PRINT "A"
2629 dat "abcde",1:next
2639 LFILES
2649 input#1,a:line (0,0)-(10,10),1,bf
2749 get @ step(0,0)-step(15,15),ab
2754 talk "f2ka" "zz","yy"
2759 a$="a$+1"
2769 =
2774 CONSOLE
2784 ' note
2789 a(1,2)=b(3)*-c+not d
2889 
2899 roll 1,2,y
2904 
3004 renum 1=00,10,10
3014 datafna
print "chr$(1"
3034 print "TALK文エラー[CDE]"
3134 x=a-+1:restore 16629:run 16629
3144 bload:clear 300
3145 進数エラー[ZZ]
3155 on er goto
3160 data "f2ka",1
3165 )
3166 csave*a:delete 10-20
3176  x
3181 files
3281 FIELD #1,10) AS A$
3291 :talk "f1kon'nitiwa."
talk "chr$(a$)":if a$<b$ or c>=d then print "x" else print "y"
3311 play "num_value"
3312 paint (10,10),1,2
3322 input#f,a$(1)
3422 def fna(na(na(na()=1
3423 erase a$(i)
3424 print @p,a$
3429 a$=1:a=val("12")+asc(b$)+len(c$)+instr(1,a$,"b")
3439 data end
3539 print #-1,a
3544 a$=b$+c$+"d":return
3554 9 変数[Z]はどからも代入されていません
3564 :then
3574 data f2ka??
3584 :dsko$(1,2,3,4):tron:troff
3589 load "f",a
3599 :PRINTX:files
3604 playlaylaylay "a"
3609 a$="um_value"
3709 :
3719 gosub 12127:'
3729 if a then list
3730 FILES "A"
3731 talk "f2ka:=zz"
3732 gosub 100:return
3832 data 1 g
3837 files
3847 g:let a=b*2+c/3-int(d)
3852 end:a=rnd(1)+fre(0)+pos(0)+csrlin+err+erl+time+usr(1)+inp(1)+point(1,2)+stick(0)+strig(0)
3862 x$=usr(a$)
3872 print at at a$+1
3882 play "shi"
3892 print:total=tot+1:tota=2
3882 data a
4002 close 1,2
4012 get #1,2
4002 x=a=b=c
4014 IF A>1 AND B<2 THEN 324 ELSE 19163
4024 e+5
4034 if a= then 20
4035 key 1,"list"
4045 play "c","d","e","f","g","a"
4055 play "loc(1)"
4065 if then 10:files
4165 talk "c;;d"
4166 CSAVE 1
4266 wait 1,,3
4366 pint "&h"
4376 x=fdna(1,2)
4386 9
4387 g:if a>1 and b<2 then 18928 else 18928
4392 a$="zz":b$="cde"+"x":list 10-20
4402 screen 2,2,2
4412 data "num_valueあ",1
4512 field #1:put @(0,0),a%
4612 a$="shi"
4622 get #1
4632 :bsave "f",1
4637 next
4638 AUTO 100,10

4743 rset a$(1)=b$
4748 x$=left$(y$,2)+mid$("abc",2,1)+chr$(65)
4848 def fnabcdef(x)=x:if x$="y" then k=k+1:goto 15014
4858 lst 100 - 200
4868 play "eqv 2"
4878 talk "not a and b"
4888 talk "num_value"
4893 next
4993 bload "c",&h100
5003 abcde$="x"
5013 X$=A$+1
5023 crcle (10,10):return
5024 a (i, j+1) = 2
5124 data num_value
5134 print "r=x;"
5234 play "abcdef$"
5134 x=point step(1,2)
5344 b$=string(1)
5354 def fn f()=x*2
5364 line (0,0)-(10,10),,bx
5374 for i=1 to n step 2:s=s+a(i):next i
5384 a=1 "x  y"
5394 G]
5404 x=abs x
5414 talk "f1kon'nitiwa."
5419 line (0,0)-(10,10),,bf
5429 llist v,$(1):data 1,2,"ab",&hff,-3
5434 auto 100,
5439 PLAY "HEX$(1)"
5440 datata
5441 width 40,20:on error goto 22140
5446 csave"b"
5456 cnt
5556 CLOAD*A:CSAVE*A:PRINT #-1,A
5561 read a,
5571 50 6 TALK文エラー[YY]
for i=1 to n step 2:s=s+a(i):next i
5591 bsave "x",0,1
5691 goto @x
5696 lpripriprint a$
5706 data c d e
5806 talk "first":print a;b$,tab(3);spc(2)
5706 clear 300
5826 auto 100
5836 a$="Y.Y"
5936 thenen
5941 auto 1k00,10:play "cdefgab"
5936 talk a$<,,b$
5943 out &h10h,1
5953 a$="order"
6053 play " 月
6058 color 1,2,3
6068 llist -:a=rnd(1)+fre(0)+pos(0)+csrlin+err+erl+time+usr(1)+inp(1)+point(1,2)+stick(0)+strig(0)
6078 name "a" a" a" as "b"
6083 play "pad(1)"
 6084  play "abc d"
6094 renum 100,:play "o4t120l8v15c+d-e#"
6104 print "o=ac"
6114 lay "cあ"
6124 GOSU 868:'
6134 out &h10,1
6144 talk "f1kon'nitiwa."
6154 b$=string$(3,"x")+hex$(255)+oct$(8)+str$(1)
6254 pset (10,20)
6259 wait 1,,
6269 f:next
6279 30 1 シンタックスエラー[30 TALK "F2KA"+]
6289 A = 1 : B = 2 ) : C = 3
6294 roll 1,2,2
6394 play "abs x"
6404 sound 1,2
6394 CLOAD *A
6419 width 40,20
6429 talk " 	 "
6439 dstr_value
6449 talk "f2ka:c;;d"
6459 e
6469 DATA "FOR",1
6569 TALK "ZZ"
6579 def usr=&hc000
6584 data "  12","1 2 "
6684 put@ (0,0),a$
6685 ify a then 10 "x  y"
6785 x=fna(1)
6795 data APRINT:menu
6895 abcdef=1
6896 G 
6906 merge "m"
6907 if a then 10 "x  y"
6917 list 10-20
6922 play "rnd(1)"
6932 priknt "x"
6937 let a=b*2+c/3-int(d)
6947 console 0,24,0
6957 screen 12,:error 5
6962 palet:erase a
6972 lset a$=b$
6977 a$="a$"
6987 print "A)"
covnt
KANJI 1
7098 data "f2ka-'",1:x$=left$(y$,2)+mid$("abc",2,1)+chr$(65)
7108 a=1):print a;b$,tab(3);spc(2)
7109 key 1,"list"
7110 color
7115 a$="dskf(1,2,3)"
7125 b$=string$(3,"x")+hex$(255)+oct$(8)+str$(+1)
7135 DTA 1,2,"AB",&HFF,-3
7136 llist 10-
7146 :renum 100,:on error goto 22860
7156 a$="THENRENUM100,":rem a remark:goto 9
7256 delete 10-20
7261 x=abs x
7266 print " y("
7267 a$="1 g"
7367 LIST 10-20
7372 locate 1,2
7377 CIRCLE (100,100),50,1
7382 
7392 
7402 data "a$= x  yＡ +b$",1
7412 file"a"
7422 talk "ja"
7432 print "a$+b$<c$+d":kanji 1
7442 data z"
7452 ",&hc000
7457 field #1,10 as a$
b$=string$(3,"x")+hex$(255)+oct$(8)+str$(1)
7463 ,
7464 AUTO0
7469 palet 1,2
7569 line (0,0)-(10,10),1,bf:on k+1 gosub 9127,9127,9127
7579 total=tot+1:tota=2:a=
7679 palet 1,2
7779 =
7879 restore 7880:run 8984
7880 TALK "AB"
7885 data andb
7886 a$="point step(1)"
7896 endendendend
7996 def fna(x,y)=x
8096 for i=1
8106 x=a$=a$=a$=a$
8107 console 0,24,0
8117 input #-1,a$
8127  fna
8137 on x goto ,20,,30
8237 def fn f(x)=x*2
8247 play "zz"
8257 PRINT "AANDB"
8357 play "a+b":csave "b"
8362 width 40,20:lprint a$
8462 data bandit
8463 renum 100,:files
8468 merge "m"
8473 cload?"f"
8483 x=
8493 :auto ,:files
8494 circle (10,10),5,,,,,
8594 play "not"

8600 talk "a<b<c"
8601 play "string$(5)":a(1,2)=b(3)*-c+not d
8611 return
8612 read a,
8712 get @(0,0)-(7,%
8722 sound 1,2
8723 print ""
8724 IST 1 00
8734 poke &hfa00,peek(&hfa01)
8744 def fna(x,y)=x
8754 pset (1)
8764 NAME "A" AS "B"
8864 data peek(100)+1
8874 palet 1,2
8884 wait &h101:new
8984 data "zz",1
8994 play "zz"+"c":stop
9004 A FF:PSET (A,B),3
9005 run "prog":get #1,2
9015 on x goto 7261,11434
9016 on x goto 18772,23519519519519
9116 talk "t=a;;;"
9117 out &h10,1
9127 talk "fnab(x)"
9137 x=+a
9147 a(1,2)=b(3b(3b(3)*-c+not d
9247 ):gosub 21732:'
9257 print#1,a;
9357 進数エラー[
9367 return:a=val("12")+asc(b$)+len(c$)+instr(1,a$,"b")
9377 進数エラー[X]
9387 data "a$",1
9487 circle (100,100),o50,1
9492 a=rnd(1)+fre(0)+pos(0)+csrlin+err+erl+time+usr(1)+inp(1)+point(1,2)+stick(0)+strig(0)
9493 datag 1,2,"ab",&hff,-3
 9503  :poke &hfa00,peek(&hfa01)
9603 x$=a$+b$+c$
9613 dim a(10),b$(3,3)
9623 data a$=b$ and c<d
9633 x$=mid$(b$,2,3)
renum 100,10,10
9734 play "n (i, len(a$ (j)))":def fn f(x)=x*2
9735 print#1,a;
9745 LINE (0,0)-(10,10),1,BF:BSAVE "D",&H100,&H200
9755 dims=1
9756 put@ step(1,1),a,pset
9766 GET@ (0,0)-(15,15),A
9776 a$=1
9786 list v:input "q";a,b$
9796 cls
9797 a=1`
9798 if a then 100 else 200
9898 gosubsubsubsub 12851:'
9899 a(1,2)b(3)*-c+not d
9909 kanj4i 1
9910 RSET A$(1)=B$
9920 data "A:B",1
9921 cload*a:csave*a
9931 blo00
9936 console 0,24,0:tron:troff
9946 line (0,0)-(10,10),1,bf
9956 play "abs()"
9966 x$=dski$(0,1,2)
9976 list v,a(
9986 talk "sticあk(1)"
10086 PALET 1,2:DATA 1,2,"AB",&HFF,-3
10096 ' note:return
10106 a$="+5"
10116 a$="a":width 40,20
10126 on x+1 goto 10:cls
10226 llist v
10227 x=point(1)
10237 delete 10-20
10247 for i=1 to n step 2:s=s+a(i):next i
10257 for i=len("to") to len("a:step")
10258 FIELD 1,1+ AS A$
10268 f$
10258 play "o4t120l8v15c+d-e#":stop
10373 x=a---b:screen 2,2,2
10383 data  
 10384  a=":"
10394 talk ";"
10404 play "AB"
10409 data "str_)value",1
10419 if a) then 10
10429 paint (10,10),1,2
10419 renum 100,10,10,10,10
10534 a=len("o=b+;")
10539 ield #1,10 as a
10534 pri6nt (a$=b$):dim a(10),b$(3,3)
10649 read a,b$,c(1)
10650 for i=1
10660 read4 a,b$,c(1)
10665 x=err(1)
10675 PLAY "CSRLIN"
10676 GOTO 454 EXTRA
10686 data log=(1)
10786 poke &hfa00,peek(&hfa01)
10886 a=1:cload *a
10896 merge "m"
10901 kanji (0,0),,"abc"
10911 +++
10912 16進数エラー[ZZ]:talk "f1kon'nitiwa."
10917 10 変数[GOSUB]はどこからも参照されていません
10912 3 BASIC行70は存在しません
11027 input "q";a,b$
11032 data "a	",1
11132 data &hand
11133 if a= then 2;0:field #1,10 as a$
11143 restore 6785:run 4893:csave *a
11153 : x
11253 kill "x"
11254 ON K+1 GOSUB 18731,60428,15936
11264 if a$<b$ or c>=d then print "x" else print "y"
11274 '  月 ｱ 	 tab:input #-1,a$
11374 PRINT "ABC
11384 data &hg
11394 screen 1,2
11404 palet 1
11414 POKE &HFA00,PEEK(&HFA01)
11424 ta"]"
11434 b$=string$(3,"x")+hex$(255)+oct$(8)+str$(1)
11439 ' `
11440 input#1
11540 print "a"
11550 A$="ABCDE":DEF FN F(X)=X*2
11560 x=+5
11561 let a=b*2+c/3-int(d)
11566 then
screen
11572 if x$="y" then k=k+1:goto 12972
11573 loa "f",r
11583 a=len("a:b")))
11584 on eoto 100:on k+1 gosub 3422,3422,3422
11594 cload a$
11694 open "f" for input as #1
11699 e-5
11709 for i=1 to 10 step 2
11714 kanji 1
11724 open "f" for input as #1
11824 wait &h10,1
11924 print a;b$,tab(3);spc(2)
12024 put@ (0,0),a,xor
12124 x=abs (1)
12125 print "a1"
12126 data "MMLエラー[ZZ]",1
12127 wait &h10,1
12132 cload 1:if a>1 and b<2 then 17539 else 17539
12142 x=dskf(1,2)
12152 if a then 10 'x else 20:list 10-20
12252 進数エラー[O4CO4C]
12262 color ,,3:poke &hfa00,peek(&hfa01)
12272 data "-5"@,1
12273 talk "a"
12373 talk "(a$("
12374 x=len("a:b")
12373 talk "a < > b"
12384 a$="v"

12404 print "peek "
12414 CLS:GOTO
12415 a$="zz"
12425 print a;b$,tab(3);spc(2):print #-1,a
12525 input "nam$
12535 talk "point(1)":locate 1,2
12545 goto 30
12555 .23
12565 進数エラー[ZZ]
12665 DIA
12675 field #1,10 as a$:cont
12685 gosub 11404:'
12695 for i=1:width 40,20
12700 load 1:get #1,2
data . 5
12810 clear 300000000
screen 2,2,2
12830 a=1::name "a" as "b"
12840 print "rnd(1)"
12841 for i=1:stop
12851 wait &h10,1:on x goto 12414,12414
12861 renum 100,10,10:csave *a
12851 a(i)=1
csve*a
12972 csave 1:pset (a,b),3
12982 a$="x"
12983 litst 10-20
12993 bload "f",r:if a>1 and b<2 then 21157 else 21157
13093 2 x
12993 data 1:print
13104 play "zz":print #-1,a
13105 play "asc(1)"
13205 print "a m o d b"
13305 a=val("12")+asc(b$)+len(c$)+instr(1,a$,"b")
13306 renum 100,
13406 talk "0fna(1,2)"
13407 talk "f1kon'nitiwa."
13507 llv
play "amodb"
13518 load "zz"
13528 line (0,0)-(10,10),1,bf
13518 on xgosub 10
13629 get @(0,0)-(7,7),a%:a=rnd(1)+fre(0)+pos(0)+csrlin+err+erl+time+usr(1)+inp(1)+point(1,2)+stick(0)+strig(0)
13639 play "a	b"
print a (1, 2)
13749 if a then 100 print
13759 line (0,0)-(10,10),1,bf
13769 save:' note
13779 name"aあ"as"b"
13789 tal4k "f2"+"ka"
 13799  a=1:b=2:key 1,"list"
13809 talk "(a$+x)+b$":if x$="y" then k=k+1:goto 7457
13810 talk "k "k "&h12"
13809 DATA "(A$+B$",1
13830 dab
13831 lset a$=
13836 play "   ab;":list v
13936 talk "second"
13946 if a$<b$ or c>=d then print "x" else print "y""
13951 erase a
13956 play ";"
13966 a=1:b=2
14066 llisv
14166 talk "mid$(b$,2,)"
14171 data "c",1
14181 get @ step(0,0)-step(15,15),ab
14281 files:x$=left$(y$,2)+mid$("abc",2,1)+chr$(65)
14282 j
14382 play- "AB"
14383 talk "f1kon'nitiwa."
14483 restore 4366:run un un 21446
14493 on x goto 16186,1m2262
14593 IF A$<B$ OR C>=D THEN PRINT "X" ELSE PRINT "Y":B$=STRING$(3,"X")+HEX$(255)+OCT$(8)+STR$(1)
14603 print "a\b mod c^d/e*f"
14703 a(1
14713 rem a remark:goto 9
14714 palet 1,2
14724 cont:exec &h100
14734 csave "b"
14744 if a then 100 else 200
14754 print #-1,a
14764 X0=ABS(1,2)
14765 cloアad "a"
14770 x=point(1)
14780 ..
14790 PLAY:PRINT "ZZ"
goto 30:then
14810 r+&hff+abs(2):dim a(10),b$(3,3)
14820 on x gosub:cload "a"
14825 bsave "f",&hc000:restore 22538:run 22538
14826 console 0,24,0
14827 CLOSE 1,
14837 me "m"
14827 next
14848 cls:end
14858 error 5
14868 csave *a
14873 f=1
14883 circle step (1,1),r,c,s,e,a
14893 play "c"
14903 PRINT "TALK文エラー"
14913 talk "c;":cload *a
15013 tron
15014 a$="f2ka''"
15114 put@ step(1,),a,pset
 15124  total=tot+1:tota=2
15125 a$="f2wo"
15130 pset (a,b),3
15140 cls
15150 for i=1 to n step 2:s=s+a(i):next i
15151 DATA "A$",1:GOTO 20030 EXTRA
15156 play "c"+:z=abs(sin(a)*cos(b))
15166 wai,2
15176 進数エラ ー[ZZ]
15186 TALK "(A$+X)+B$":RESTORE 3165:RUN 3165
15196 for i=1 to n step 2:s=s+a(i):next i
15201 print "num_value"
15211 goto 100 a b:cls
15311 def fn f(x)=x*2
15321 key 1,"list"
15322 get@ (0,0)-(15,15),a$
15332 2
15432 lprint a$
15442 input #-1,a$
15447 x$=mi$(b$,2):read a,b$,c(1)
play ".5e3"
15552 print "ye"
15652 A$=" 1G"
15662 x=
15667 x=(:if x$="y" then k=k+1:goto 8137
15672 a$=:"a$=b$"
15682 datwa b$
15692 data abs()
15702 LINE STEP(1,1)-STEP(2,2)
15712 X=A()
resume next
15813 a (i, j+1) = 2
15814 print "o=;"
15914 DATA "A "A "A "INKEY$",1
15924 poke &hfa00,peek(&hfa01)
15925 a$(i)=b$
 15935  pl"a$=b$"
15936 play "cdefgab"
15941 print "ab c d1 e1"
15951 m 100,
15956 circle (10,10),5,,,,1
15961 gosub 100
16061 data (a+
16161 print "(a$=b$)=0"

16176 width 40,20
16186 next:gosub 14873:return
16191 data ZZ
16186 print "chi"
16211 talk "a<b<c"
16221 auto ,10
16222 x=a---b
16223 namke "a" as "b"
16228 next
16238 clear 300
16243 ' backackackack`quote
16248 x=fna(1)
16258 STOP
16259 read a,b$,c(1)
16269  	:' note
16279 print "$"
16289 if a those #1
16389 bsave "d-",&h100,&h200
16394 	
16494 line (0,0)-(10,10),1,bf
16499 LET A$=B$
16599 data 1a 1f
16499 bload "f",,r
16619 sound 1,2
16629 DATA A:PLAY "CDEFGAB"
16634 data "abcdef"1
16635 DATA "O4>C",1
16636 CSAE "B"
16641 on x goto
16741 data "a(1,)",1
16841 16進数エラー[
16846 play "c":print "zz"
16856 play "MMLエラー[T1 20]"
16866 PRINT "  1G " "
16876 color 1,2,3
16881 a$="a+b"
16891 16進数エラー[1G]
A$="IF A THEN "
16992 a$="order"
16997 a$=部分シンタックスエラー[(A]"
17007 bload$ "c",&h100
17008 pset (1)
17108 PRINT "X"
17208 clear 300300300300
17218 put @(0,0),a%
17208 MENU
17238 bsave "f" , s , n:menu
17243 a$="o4c":cload "a"
17343 circle (100,100),50,1:merge "m"
17353 def fna$(x)=x$
17358 data num_value
17368 PVALUE"
17468 play "+5"
17478 gosub 55502:return:a(1,2)=b(3)*-c+not d
17483 play "peek "
17488 x$=left$(y$,2)+mid$("abc",2,1)+chr$(65)
17489 a$="f2ka: c d h"
17499 a=rnd(1)+fre(0)+pos(0)+csrlin+err+erl+time+usr(1)+inp(1)+point(1,2)+stick(0)+strig(0)
17509 kill "f"
17519 9 変数[Z]はどこからも代入されていません
17529 e3
17539 data "&h12",1
17549 a="len(1)"
17559 screen 1,2
17659 data lof(1)
17669 load 1
17679 X=A(
17689 10進数エラー[
17699 RESTORE 17478:RUN 10384:FIELD #1,10 AS A$
17709 x$=left$(y$,2)+mid$("abc",2,1)+chr$(65)
17719 circle (100,100),50,1
17724 bgm 1
17824 
17834 data - 1 2 , 7:cload *a
17934 list v
17944 data    ab;:color 1,2,3
18044 
18144 restore 21051051055:run 17509
18244 a$="zz"
18254 for i=1+ to 9
18259 cls:endend
18264 goto 100 'back
18259 total=tot+1:tota=2
18275 dim a(10),b$(3,3)
18280 files
18290 put@ (0,0),a,not
18291 ' note
18301 talk "eqv 2"
18311 a$="cde  "
18312 talk "f2ka:o = a ; c"
18313 data TALK文エラー[CDE]
18323 data a b , " c " , d
18333 circle (10,10),
18433 pset (a,b),3:cls:end
18438 clear 300
18538 :list:dim a(10),b$(3,3)
18543 lset a$=b$
 18548  data MMLエラー[ZZ]
18543 play "point stestestestep(1)":line (0,0)-(10,10),1,bf
18563 print #-1,a
18553 data "not (a=b)",1
18573 A$=")"
18583 A B C=1
18588 field 1,10 'as a$(1)
18598 list -:play "o4t120l8v15c+d-e#"
18608 talk "and$"
18609 talk "f2wo"
18610 talk "f2ka^+ki"
18611 console 0,25,0,1,0
18711 FOR I=1 TO N STEP 2:S=S+A(I):NEXT I
18721 locat@1,2
18731 list 100 200:' note
18741 talkb "f2ka??"
18751 A$="&H1EH1EH1EH1EQV 2"
18761 data "",f2ka
18762 a$="MMLエラー[T1 20]"
18767 x$=a$+b$+c$
18772 PRINT A (1, 2)
18782 data abcde
18792 
18892 bgm 1
18902 print "fna()"
18907 exec &h100
18908 data MMLエラー[ZZ]
18918 bload "f",&hc000
18928 name "a" as "b"
19028 cload*a$:width 40,20
19038 a$="mid$(b$,2)"
19043 for i = a to b step c
19143 :width 40,20
19148 進数エラー[1 G ]:delete 10-20
19153 stop
19163 ON X GOTO 23762,8712
19173 roll 1:gosub 499:'
19183 talk ""
19193 lprint
19194 return:exec &h100
19204 listv
19209 10 変数[A()]はどこからも参照されていません
19219 print spc(3);tab(5);"x"
19224 A=1'X=2
19234 key 1,"list"
19239 data gg
19249 data time
19349 IF A THEN B$="ELSEWHERE"
19350 a$="t1 20"
19355 stop
19365 data "cvs(a$)",1:then
19375 list 999:llist 5
19475 PUT@(0,0),A,PSET
19485 talk "f1kon'nitiwa."
19585 play " "
19590 data "a	",1
19600 on x goto 10,20
19700 color
19710 print "a"
gosub 100
19910 new
for i=1 to n step 2:s=s+a(i):next i:exec &h100
data "num_value",1
20025 C
20030 llist l
20130 erase a
20230 return
20235 talk "b":cls:end
20236 .5
20246 auto 100,10
20251 IF A$<B$ OR C>=D THEN PRINT "X" ELSE PRINT "Y"
20261 x$=left$(y$,2)+mid$("abc",2,1)+chr$(65)
20262 gosub 8494:':stop
20263 LINE (0,0)-(10,10),1,BF
20273 print "zz+12+y"
20274 data gg:data hh:talk "f1kon'nitiwa."
20284 return
20384 screen 1,,3
20484 x$=mid$(b$,2):total=tot+1:tota=2
20489 data "peek",1
20494 play "a$ = x to  y to 1" 1"
20504 if a go to 100:b=1
20514 BLOAD "D "D "D "F",

20525 menu
20535 data 1 a
20635 print "f2#ka":input #-1,a$
20645 print "screen(1,2)"
20745 dim a(10)h,b$(3,3)
20755 DEF =X*2
20760 auto ,10
20770 thn
20780 gosub 21008:return
20880 E+5
20980 print "a:b"
20981 ' x  	 
20982 print "num_value"
20992 play "zz",a$+
20997 data a b , " c " , d
21007 talk "f2ka"
21008 data num_value
21018 dsko$(1,2,3
21028 list 100 200
21029 clear
21039 DATA GG
21044 line (0,0)-(10,10),,b:cls
21045 print "zz":sound 1,2
21055 進数エー[1F]
21065 put@ (0,0),a,not
21070 5)
21071 LET A=B*2+C/3-INT(D)
21081 input p$+":";a,b(1)
21091 a
21101 play "c","d","e","f","g","a","b"
21106 load "f",a
21107 pla "a()"
21117 on error gosub 100
21122 " e1
21132 a$="f2kao=b*;"
21142 if a then cls else auto 100,
21152 x=
21157 GOTO 100 : CLS
21162 llist lv
21262 roll
21272 PRINT "TALK文エラー[]"
21262 next i
21292 data a and b
 b":circle (100,100),50,1
21402 talk "ABG"
21412 pset (1):x$=left$(y$,2)+mid$("abc",2,1)+chr$(65)
21512 rem a remark:goto 9
21522 b$=string$(3,"x")+hex$(255)+oct$(8)+str$(1)
21512 =
21632 screen 1,2,:cls
21732 data "abcdef",1
21742 進数エラー[ZZ]:print a;b$,tab(3);spc(2)
21752 talk "部分シンタックスエラー[ERR(1)]"
21753 def fna=1

21863 1,a
21864 data "a$=b$=c$",1:wait &h10,1
21874 a=rnd(1)+fre(0)+pos(0)+csjrlin+err+erl+time+usr(1)+inp(1)+point(1,2)+stick(0)+strig(0):delete 10-20
21974 csave b":line (0,0)-(10,10),1,bf
21979 print "+a":merge "m"
21989 lset a$=b$:cont
21999 a:renum 100,10,10
22099 print "YY"
22109 ON ERROR GOTO 83
22119 pset (a,ba,b),3
22120 put@ (0,0),a,or
22130 on x) goto 10:wait &h10,1
22140 DATA 1 G, 2,F F
22150 NEXT A$:INPUT #-1,A$
22151 data "f2ka???",1
22150 .5
22261 a`:dim a(10),b$(3,3)
 22271  goto 3872 extra
22281 ' x  	 
22381 進数エラー[O4C]
22391 menu
22396 a (i, j+1) = 2
22496 if a then auto 100,:roll 1
22506 screen 1,2,:cls:print #-1,a
22516 data num_value
22506 IF A>1 AND B<2 THEN 8493 ELSE 19173
22527 def fna(x,y)=x
22528 gosub 10268:'
22538 list -200
22548 run 100
22558 a=1:
22563 llist v,a$(1)
22573 a$="r=xr=xr=x;"
22578 if a$=1 then 20
22678 data o4>c
22688 print #-1,a
22693 restore 2155:run 21512
22703 palet 1,2
22713 play "f2ka?:cde"
22723 data o=a+;:input "q";a,b$
22728 
22738 if x$="y" then k=k+1:goto 11132
22748 play "a$=b$ and c< c< c<d"
22848 進数エラー[ZZ]
22858 open "f" for input as #1
22859 data "f2ka:t1 20",1
data "(a$",1
22870 data TALK文エラー[]
22860 sound 1,2
22876 circle (10,10),5
22886 load "z"
22891 :
22901 x=abs(1):a=
22911 X$=LEFT$(Y$,2)+MID$("ABC",2,1)+CHR$(65):OPEN "F" FOR INPUT AS #1
22921 data ""
22931 talk "l:og(1)"
